/*
 * Fills a form with a complete set of prices, quantities, rates and loaded codes, so that a save
 * can be planned or run without a load having produced them. putGoldenProduct writes the visible
 * fields first, then the record a load would keep in form.loaded, and raises CalculationReady at
 * the end. PlanningForm prepares the rights, the controls, the handlers and the selected store
 * before it calls that function. The database fixture calls the same function through
 * Workbench::putProductOnForm, so a changed value here reaches both kinds of test.
 */
#include "tests/persist/GoldenForm.h"

#include "persist/Bind.h"
#include "workbench/Stores.h"

namespace valtriq::test {

// Sets just the controls named here and resets nothing, so any other control keeps what it held
// before the call. Both callers have run FormCreate and bound their handlers by then.
void putGoldenProduct(TFormPrincipal& form) {
    Window& win = form.w;
    win.setText("eCodigo", "1000001");
    // The trailing space belongs to the text: after a real load the tests expect exactly "1000001
    // " in this label, while eCodigo holds the bare code.
    win.setText("lblCodigo", "1000001 ");
    // Numbers are text with a decimal comma, as a user would type them. Within each run of prices
    // and in the quantities the values differ, so a value written to the wrong column shows up:
    // the calculated prices rise by 3,00 from 100,00 to 109,00, each vlAtual lies 5,00 below its
    // VlCalculado, and the quantities run from 1 to 9. Some values depend on others, such as
    // eLucro 30,00 = 100,00 - 70,00 and vICMS_Saida 18,0000 = 18 % of 100,00, so change them
    // together.
    const std::pair<const char*, const char*> fields[] = {{"VlCalculado1", "100,00"},
                                                          {"VlCalculado2", "103,00"},
                                                          {"VlCalculado3", "106,00"},
                                                          {"VlCalculado4", "109,00"},
                                                          {"VlBalcao5", "112,00"},
                                                          {"VlBalcao6", "118,00"},
                                                          {"eCusto", "70,00"},
                                                          {"eLucro", "30,00"},
                                                          {"eCAT", "100,00"},
                                                          {"eQuantMaxima", "10"},
                                                          {"eQde501", "1"},
                                                          {"eQde502", "2"},
                                                          {"eQde503", "3"},
                                                          {"eQde60", "4"},
                                                          {"eQde701", "5"},
                                                          {"eQde702", "6"},
                                                          {"eQde703", "7"},
                                                          {"eQde704", "8"},
                                                          {"eQde80", "9"},
                                                          {"vlAtual1", "95,00"},
                                                          {"vlAtual2", "98,00"},
                                                          {"vlAtual3", "101,00"},
                                                          {"vlAtual4", "104,00"},
                                                          {"vlrFora1", "120,00"},
                                                          {"vlrFora2", "121,00"},
                                                          {"vlrFora3", "122,00"},
                                                          {"vlrFora4", "123,00"},
                                                          {"eFilial", "60,00"},
                                                          {"eValorFabrica", "50,000"},
                                                          {"eDolarEntrada", "5,10"},
                                                          {"eDolarEntradaCalculado", "5,20"},
                                                          {"eNF", "40,00"},
                                                          {"ePedido", "45,00"},
                                                          {"eIPI_Entrada", "5,00"},
                                                          {"eFrete", "2,00"},
                                                          {"eICMS_Entrada", "12,00"},
                                                          {"eICMS_Saida", "18,00"},
                                                          {"eDespesas", "17,00"},
                                                          {"eSubstituicao", "0,00"},
                                                          {"ePIS_Entrada", "1,65"},
                                                          {"eCofins_Entrada", "7,60"},
                                                          {"ePIS_Saida", "1,65"},
                                                          {"eCofins_Saida", "7,60"},
                                                          {"eIPI_Saida", "0,00"},
                                                          {"eIRPJ", "1,20"},
                                                          {"eCSLL", "1,08"},
                                                          {"ePREVIDENCIA", "1,00"},
                                                          {"vIPI_Entrada", "2,0000"},
                                                          {"vICMS_Entrada", "5,0000"},
                                                          {"vSubstituicao", "0,0000"},
                                                          {"vFrete", "0,9000"},
                                                          {"vICMS_Saida", "18,0000"},
                                                          {"vPIS_Entrada", "1,0000"},
                                                          {"vCofins_Entrada", "4,0000"},
                                                          {"vPIS_Saida", "1,6500"},
                                                          {"vCofins_Saida", "7,6000"},
                                                          {"vIPI_Saida", "2,0000"},
                                                          {"eDataEntrada", "15/12/2026"}};
    for (const auto& [name, text] : fields) win.setText(name, text);
    win.modify("eECommerce", [](Control& c) { c.checked = true; });
    win.setItemIndex("eAutomatico", 0);  // SIM
    win.modify("chPrecoPadrao", [](Control& c) { c.checked = false; });
    win.modify("btGravar", [](Control& c) {
        c.visible = true;
        c.enabled = true;
    });
    // The strip tests keep the promotional codes in these same labels. Here they hold zeros while
    // form.loaded below carries the codes, so code that reads a label gets 0000000 and not
    // 5000001.
    for (const char* label : {"Label84", "Label90", "Label106", "Label118", "Label121"})
        win.setText(label, "0000000");

    // This record must agree with the row that Workbench::seedProduct inserts: the same name,
    // class, FILO and CAT of 100. The promotional codes are the product's code with its first
    // digit replaced, so 1000001 gives 5000001 up to 9000001.
    LoadedProduct& l = form.loaded;
    l.Cod50 = "5000001";
    l.Cod60 = "6000001";
    l.Cod70 = "7000001";
    l.Cod80 = "8000001";
    l.Cod90 = "9000001";
    l.LoadedCat = 100;
    l.LoadedNome = "FAROL X";
    l.LoadedClasse = "ELETRICA";
    l.LoadedFilo = 'N';
    l.ReferenceCode = 1000001;
    // Nothing has been calculated here. The flag declares the figures above to be finished, so it
    // belongs after them.
    form.flags.CalculationReady = true;
}

// The members are declared in the order state, io, f because f is constructed from the other two.
// The rights are set before FormCreate, and the handlers are bound once the form has been created,
// the same order as in the Workbench fixture.
PlanningForm::PlanningForm() {
    state.PermissaoCalculo = true;
    state.PermissaoCalculo50000 = true;
    state.UserName = "COMPRADOR";
    f.FormCreate();
    bindPersist(f);
    // The list index, CurrentStore and IsBikeStore describe one selection and have to agree.
    // Workbench::selectStore sets the same three for a store given by name.
    f.w.setItemIndex("eLojas", 0);  // VARENS
    state.CurrentStore = "VARENS";
    state.IsBikeStore = isBikeStoreCode("VARENS");
    putGoldenProduct(f);
}

}  // namespace valtriq::test
