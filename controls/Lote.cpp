/*
 * Builds the batch list window's table once, on the first call, and returns that same table
 * afterwards. Rows go in from the commands through the grid to the bottom buttons, and the insert
 * panel with its contents comes last. Controls needed only in some states are added hidden, so
 * code that enters such a state has to show them.
 */
#include "controls/Lote.h"

#include "controls/Builder.h"

namespace valtriq::controls::lote {

namespace {
// The insert panel stands over the grid: it needs a background of its own.
constexpr int kPanelColour = 0xF0F0F0;
}  // namespace

const ControlTable& table() {
    static const ControlTable t = [] {
        ControlTable rows("TFrmLote");
        Builder b(rows);
        b.button(Button1, "Importar Excel");
        b.button(btnPromo, "Tirar Tabela");
        b.check(eNaoCalcular, "Não calcular").enabled = false;
        b.check(eLucroNegativo, "Permitir Lucro Negavito");
        b.check(eSalvarPrecos, "Guardar Preço Anterior");
        b.check(eMaiorValor, "Considerar o maior valor (P3 / P4)");
        b.check(eTodasEmpresas, "Todas as empresas");
        b.label(lblAumentar, "Aumentar");
        b.spin(eValor);
        b.label(lblPercentual, "%");
        b.button(Button1111, "Todos");
        b.grid(DBGrid1);
        b.button(Button2, "Limpar Lista");
        b.button(Button3, "Salvar");
        b.button(Button4, "Abrir");
        b.button(Button6, "Deletar Item");
        b.button(Button8, "Inserir Item");
        b.label(eQtd, "Qtd.: ");
        b.label(lblProgresso, "").visible = false;  // how far an import is
        b.button(btParar, "Parar").visible = false;
        b.button(btFechar, "Fechar");
        b.button(btSimular, "Simular");
        b.button(btCalcular, "Executar");
        // Only the window that shows a run's result has these.
        b.button(btExportar, "Exportar Excel").visible = false;
        b.button(btContinuar, "Continuar").visible = false;
        // Added hidden. The panel has to exist before the rows below can be placed in it.
        Control& panel = b.panel(Panel2, false);
        panel.text = "Digite o código e tecle ENTER   ";
        panel.colour = kPanelColour;
        // From here on rows belong to Panel2, so a control meant for the window itself must be
        // added above this line.
        b.in(Panel2);
        b.label(lblCodigo, "Código ");
        Control& code = b.edit(eCodigo, "0");
        code.rightToLeft = true;
        b.button(Button9, "Fechar (esc)");
        return rows;
    }();
    return t;
}

}  // namespace valtriq::controls::lote
