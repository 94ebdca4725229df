#pragma once
// Values the calculation keeps between events: the enter and exit values of the tax fields.

namespace valtriq {

struct TrackedValue {
    double EnterValue = 0;
    double ExitValue = 0;
    bool overridden() const { return EnterValue != ExitValue; }
};

struct CalcState {
    TrackedValue IpiEntrada;    // eIPI_Entrada
    TrackedValue Substituicao;  // eSubstituicao
    TrackedValue IcmsEntrada;   // eICMS_Entrada
    TrackedValue Irpj;          // eIRPJ
    TrackedValue Csll;          // eCSLL
    TrackedValue Previdencia;   // ePREVIDENCIA
    double IcmsSaidaExit = 0;   // exit value of eICMS_Saida, put back on entry
    double PisEntradaLoaded = 0;
    double CofinsEntradaLoaded = 0;
    // Remembered dollar quotes, to date a changed quote.
    double DolarNegociado = 0, DolarCalculado = 0, DolarPago = 0, DolarRecalculado = 0;

    void reset() { *this = CalcState{}; }
};

}  // namespace valtriq
