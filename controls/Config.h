#pragma once
// The control table of the column-layout dialog TFormConfig: where a supplier sheet keeps
// each datum, as letters, with a price rule per price group.

#include <array>
#include <optional>

#include "model/ControlId.h"
#include "model/ControlTable.h"

namespace valtriq::controls::config {

const ControlTable& table();

// The banner, the header line, the worksheet, the column letters, each beside its caption.
VALTRIQ_CONTROL(Label, lblBanner);
VALTRIQ_CONTROL(Label, lblCabecalho);
VALTRIQ_CONTROL(Edit, eCabecalho);
VALTRIQ_CONTROL(Label, lblAba);
VALTRIQ_CONTROL(Edit, eAba);
VALTRIQ_CONTROL(Label, lblCodigo);
VALTRIQ_CONTROL(Edit, eCodigo);
VALTRIQ_CONTROL(Label, lblEmpresa);
VALTRIQ_CONTROL(Edit, eEmpresa);
VALTRIQ_CONTROL(Label, lblOrigem);
VALTRIQ_CONTROL(Edit, eOrigem);
VALTRIQ_CONTROL(Label, lblFlag1);
VALTRIQ_CONTROL(Edit, eFlag1);
VALTRIQ_CONTROL(Label, lblFlag2);
VALTRIQ_CONTROL(Edit, eFlag2);
VALTRIQ_CONTROL(Label, lblFlag3);
VALTRIQ_CONTROL(Edit, eFlag3);
VALTRIQ_CONTROL(Label, lblFlag4);
VALTRIQ_CONTROL(Edit, eFlag4);
VALTRIQ_CONTROL(Label, lblFlag5);
VALTRIQ_CONTROL(Edit, eFlag5);
VALTRIQ_CONTROL(Label, lblFlag6);
VALTRIQ_CONTROL(Edit, eFlag6);
VALTRIQ_CONTROL(Label, lblFlagAbc);
VALTRIQ_CONTROL(Edit, eFlagAbc);

// The purchase notes.
VALTRIQ_CONTROL(Group, GroupBox1);
VALTRIQ_CONTROL(Label, lblCompras1);
VALTRIQ_CONTROL(Edit, eCompras1);
VALTRIQ_CONTROL(Label, lblCompras2);
VALTRIQ_CONTROL(Edit, eCompras2);
VALTRIQ_CONTROL(Label, lblCompras3);
VALTRIQ_CONTROL(Edit, eCompras3);
VALTRIQ_CONTROL(Label, lblObs);
VALTRIQ_CONTROL(Edit, eObs);

// The captions of the grid of price groups, row by row.
VALTRIQ_CONTROL(Label, lblRegra);
VALTRIQ_CONTROL(Label, lblPreco1);
VALTRIQ_CONTROL(Label, lblPreco2);
VALTRIQ_CONTROL(Label, lblPreco3);
VALTRIQ_CONTROL(Label, lblPreco4);
VALTRIQ_CONTROL(Label, lblPreco5);
VALTRIQ_CONTROL(Label, lblPreco6);
VALTRIQ_CONTROL(Label, lblQuantidade);
VALTRIQ_CONTROL(Label, lblTabela);

// The grid of price groups, a column per group, left to right: its heading, its rule, its
// six price letters, its quantity letter, its in/out letter and box, its "Limpar".
VALTRIQ_CONTROL(Label, lblColunaNr);
VALTRIQ_CONTROL(Combo, eRegraNr);
VALTRIQ_CONTROL(Edit, eNrPreco1);
VALTRIQ_CONTROL(Edit, eNrPreco2);
VALTRIQ_CONTROL(Edit, eNrPreco3);
VALTRIQ_CONTROL(Edit, eNrPreco4);
VALTRIQ_CONTROL(Edit, eNrPreco5);
VALTRIQ_CONTROL(Edit, eNrPreco6);
VALTRIQ_CONTROL(Button, btLimparNr);
VALTRIQ_CONTROL(Label, lblColuna70);
VALTRIQ_CONTROL(Combo, eRegra70);
VALTRIQ_CONTROL(Edit, e70Preco1);
VALTRIQ_CONTROL(Edit, e70Preco2);
VALTRIQ_CONTROL(Edit, e70Preco3);
VALTRIQ_CONTROL(Edit, e70Preco4);
VALTRIQ_CONTROL(Edit, e70Preco5);
VALTRIQ_CONTROL(Edit, e70Preco6);
VALTRIQ_CONTROL(Edit, eQuantidade70);
VALTRIQ_CONTROL(Edit, eEntraSaiTabela70);
VALTRIQ_CONTROL(Check, eEntraTabela70);
VALTRIQ_CONTROL(Button, btLimpar70);
VALTRIQ_CONTROL(Label, lblColuna50);
VALTRIQ_CONTROL(Combo, eRegra50);
VALTRIQ_CONTROL(Edit, e50Preco1);
VALTRIQ_CONTROL(Edit, e50Preco2);
VALTRIQ_CONTROL(Edit, e50Preco3);
VALTRIQ_CONTROL(Edit, e50Preco4);
VALTRIQ_CONTROL(Edit, e50Preco5);
VALTRIQ_CONTROL(Edit, e50Preco6);
VALTRIQ_CONTROL(Edit, eQuantidade50);
VALTRIQ_CONTROL(Edit, eEntraSaiTabela50);
VALTRIQ_CONTROL(Check, eEntraTabela50);
VALTRIQ_CONTROL(Button, btLimpar50);
VALTRIQ_CONTROL(Label, lblColuna60);
VALTRIQ_CONTROL(Combo, eRegra60);
VALTRIQ_CONTROL(Edit, e60Preco1);
VALTRIQ_CONTROL(Edit, e60Preco2);
VALTRIQ_CONTROL(Edit, e60Preco3);
VALTRIQ_CONTROL(Edit, e60Preco4);
VALTRIQ_CONTROL(Edit, e60Preco5);
VALTRIQ_CONTROL(Edit, e60Preco6);
VALTRIQ_CONTROL(Edit, eQuantidade60);
VALTRIQ_CONTROL(Edit, eEntraSaiTabela60);
VALTRIQ_CONTROL(Check, eEntraTabela60);
VALTRIQ_CONTROL(Button, btLimpar60);
VALTRIQ_CONTROL(Label, lblColuna80);
VALTRIQ_CONTROL(Combo, eRegra80);
VALTRIQ_CONTROL(Edit, e80Preco1);
VALTRIQ_CONTROL(Edit, e80Preco2);
VALTRIQ_CONTROL(Edit, e80Preco3);
VALTRIQ_CONTROL(Edit, e80Preco4);
VALTRIQ_CONTROL(Edit, e80Preco5);
VALTRIQ_CONTROL(Edit, e80Preco6);
VALTRIQ_CONTROL(Edit, eQuantidade80);
VALTRIQ_CONTROL(Edit, eEntraSaiTabela80);
VALTRIQ_CONTROL(Check, eEntraTabela80);
VALTRIQ_CONTROL(Button, btLimpar80);
VALTRIQ_CONTROL(Label, lblColuna90);
VALTRIQ_CONTROL(Combo, eRegra90);
VALTRIQ_CONTROL(Edit, e90Preco1);
VALTRIQ_CONTROL(Edit, e90Preco2);
VALTRIQ_CONTROL(Edit, e90Preco3);
VALTRIQ_CONTROL(Edit, e90Preco4);
VALTRIQ_CONTROL(Edit, e90Preco5);
VALTRIQ_CONTROL(Edit, e90Preco6);
VALTRIQ_CONTROL(Edit, eEntraSaiTabela90);
VALTRIQ_CONTROL(Check, eEntraTabela90);
VALTRIQ_CONTROL(Button, btLimpar90);

// The buttons.
VALTRIQ_CONTROL(Button, btOk);
VALTRIQ_CONTROL(Button, Button2);

// --- families ------------------------------------------------------------------------------

// The captions of the two numbers, which their messages name.
inline constexpr const char* kHeaderCaption = "Linha Cabeçalho";
inline constexpr const char* kSheetCaption = "Número da Aba";

// The column letters outside the grid, and the purchase notes, in the dialog's order.
inline constexpr std::array<id::Edit, 10> kColumnLetters{
    eCodigo, eEmpresa, eOrigem, eFlag1, eFlag2, eFlag3, eFlag4, eFlag5, eFlag6, eFlagAbc};
inline constexpr std::array<id::Edit, 4> kPurchaseLetters{eCompras1, eCompras2, eCompras3, eObs};

// The entries of a rule box, by rule value.
inline constexpr const char* kRuleNames[] = {"Cálculo", "Individual", "Preço Anterior"};

// A column of the grid of price groups. The normal column has no in/out letter and box, and
// neither it nor the 90 000 column a quantity.
struct Column {
    const char* heading;  // "Normal", "70.000" ...
    id::Label headingLabel;
    id::Combo rule;
    std::array<id::Edit, 6> prices;
    std::optional<id::Edit> quantity;
    std::optional<id::Edit> tableMark;
    std::optional<id::Check> tableCheck;
    id::Button clear;
};

// Left to right on screen.
inline constexpr std::array<Column, 6> kColumns{{
    {"Normal",
     lblColunaNr,
     eRegraNr,
     {eNrPreco1, eNrPreco2, eNrPreco3, eNrPreco4, eNrPreco5, eNrPreco6},
     std::nullopt,
     std::nullopt,
     std::nullopt,
     btLimparNr},
    {"70.000",
     lblColuna70,
     eRegra70,
     {e70Preco1, e70Preco2, e70Preco3, e70Preco4, e70Preco5, e70Preco6},
     eQuantidade70,
     eEntraSaiTabela70,
     eEntraTabela70,
     btLimpar70},
    {"50.000",
     lblColuna50,
     eRegra50,
     {e50Preco1, e50Preco2, e50Preco3, e50Preco4, e50Preco5, e50Preco6},
     eQuantidade50,
     eEntraSaiTabela50,
     eEntraTabela50,
     btLimpar50},
    {"60.000",
     lblColuna60,
     eRegra60,
     {e60Preco1, e60Preco2, e60Preco3, e60Preco4, e60Preco5, e60Preco6},
     eQuantidade60,
     eEntraSaiTabela60,
     eEntraTabela60,
     btLimpar60},
    {"80.000",
     lblColuna80,
     eRegra80,
     {e80Preco1, e80Preco2, e80Preco3, e80Preco4, e80Preco5, e80Preco6},
     eQuantidade80,
     eEntraSaiTabela80,
     eEntraTabela80,
     btLimpar80},
    {"90.000",
     lblColuna90,
     eRegra90,
     {e90Preco1, e90Preco2, e90Preco3, e90Preco4, e90Preco5, e90Preco6},
     std::nullopt,
     eEntraSaiTabela90,
     eEntraTabela90,
     btLimpar90},
}};

// The caption rows of the grid: "Preço 1" to "Preço 6".
inline constexpr std::array<id::Label, 6> kPriceCaptions{lblPreco1, lblPreco2, lblPreco3,
                                                         lblPreco4, lblPreco5, lblPreco6};

}  // namespace valtriq::controls::config
