#pragma once
// What a product load leaves behind for the calculation and the save; reset by each load.

#include <string>

namespace valtriq {

struct LoadedProduct {
    long long ReferenceCode = 0;
    long long LoadedOrigem = 0;
    std::string LoadedFilo;
    std::string LoadedNome;
    std::string LoadedClasse;
    std::string LoadedCstIcms;
    std::string LoadedCstPis;
    double LoadedIpiSaida = 0;
    double LoadedCustoFilial = 0;
    double LoadedCat = 0;
    long long LoadedPromoNumerica = 0;
    long long LoadedPromoComissao = 0;
    long long Flag1 = 0, Flag2 = 0, Flag3 = 0, Flag4 = 0, Flag5 = 0, Flag6 = 0;
    std::string FlagAbc;
    std::string Cod50, Cod60, Cod70, Cod80, Cod90;
    double DefaultIcmsEntrada = 0;
    // A load from given rows is running: the focus it puts on the purchase date must not
    // start a load from the database. Kept across the reset of a load.
    bool LoadingFromRows = false;
};

// Product-kind flags, all false at the start of each product read.
struct ProductKind {
    bool IsBikeUsada = false;
    bool IsGraxaOleo = false;
    bool IsBicicletaEletrica = false;
    bool IsBicicleta = false;
    bool IsPneu = false;
    bool IsCamara = false;
    bool IsPneuCamara = false;
    // A tyre, an inner tube, grease or oil, a bicycle or an assembly kit.
    bool SpecialKind() const { return IsPneu || IsCamara || IsGraxaOleo || IsBicicleta; }
};

}  // namespace valtriq
