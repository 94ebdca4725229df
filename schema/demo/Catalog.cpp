/*
 * Holds the fixed data of the demo chain: a table of products, a table of stores and the rule that
 * turns a normal code into a promotional one. Both tables are function-local statics, built on the
 * first call and handed out by const reference, so later calls see the same objects and pointers
 * into them stay valid while the program runs. A product row marks its promotional tables with
 * TableBit values, and promoCode gives the code for one such table. Store rows join the shared
 * store list with factors relative to the main store, and findStore picks one by its code.
 */
#include "schema/demo/Catalog.h"

namespace valtriq::demo {

// Rows are initialised by position, so the values must follow the member order of DemoProduct. The
// first row has cash price 29.90 and cost share 0.74, an output cost of about 22.13, then stock 84
// and weight 9. A 0 before the weight means no promotional table. The CST columns are compared as
// text, "60" for ICMS and "04" for PIS, so "4" would not match. Row order matters as well: factsOf
// and promotionFlagsOf derive values from the position in the catalogue, so a row inserted in the
// middle changes the facts of the products after it.
const std::vector<DemoProduct>& catalog() {
    // clang-format off
    static const std::vector<DemoProduct> products{
        // Motorcycle parts
        {1010011, "PASTILHA DE FREIO DIANTEIRA CG 160", "DIANTEIRA", "", "FREIOS", 210, "COBREQ", 11, "M", 0, "60", "01", 0, 29.90, 0.74, 84, "JG", "87083090", TAll, 9},
        {1010028, "PASTILHA DE FREIO TRASEIRA FAN 150", "TRASEIRA", "", "FREIOS", 210, "COBREQ", 11, "M", 0, "60", "01", 0, 24.90, 0.72, 60, "JG", "87083090", T50 | T60 | T70, 5},
        {1010035, "LONA DE FREIO TRASEIRA CG 125", "TRASEIRA", "", "FREIOS", 210, "FRAS-LE", 12, "M", 0, "60", "01", 0, 19.90, 0.70, 45, "JG", "87083090", T50 | T80, 4},
        {1010042, "CORRENTE 428H 118L", "428H", "", "TRANSMISSAO", 220, "RIFFEL", 13, "M", 0, "60", "01", 0, 54.90, 0.75, 32, "PC", "73151100", T50 | T60 | T70 | T80, 4},
        {1010059, "KIT RELACAO CG 160 COM RETENTOR", "KIT", "", "TRANSMISSAO", 220, "VAZ", 14, "M", 0, "60", "01", 0, 149.90, 0.76, 18, "KIT", "87141000", TAll, 3},
        {1010066, "PNEU 90/90-18 TRASEIRO", "TRASEIRO", "", "PNEUS MOTO", 230, "PIRELLI", 15, "M", 0, "60", "04", 0, 249.90, 0.78, 26, "PC", "40114000", T50 | T60 | T70 | T90, 5},
        {1010073, "PNEU 2.75-18 DIANTEIRO", "DIANTEIRO", "", "PNEUS MOTO", 230, "PIRELLI", 15, "M", 0, "60", "04", 0, 189.90, 0.77, 30, "PC", "40114000", T50 | T70, 4},
        {1010080, "PNEU 100/80-17 TRASEIRO SPORT", "TRASEIRO", "", "PNEUS MOTO", 230, "METZELER", 16, "M", 1, "60", "04", 15, 399.90, 0.80, 12, "PC", "40114000", T50 | T60 | T80, 2},
        {1010097, "PNEU 110/90-17 TRASEIRO", "TRASEIRO", "", "PNEUS MOTO", 230, "LEVORIN", 17, "M", 0, "60", "04", 0, 279.90, 0.79, 14, "PC", "40114000", 0, 2},
        {1010103, "CAMARA DE AR 18 MOTO", "ARO 18", "", "CAMARAS", 231, "PIRELLI", 15, "M", 0, "60", "04", 0, 29.90, 0.71, 70, "PC", "40131090", T50 | T60 | T70, 6},
        {1010110, "CAMARA DE AR 17 MOTO", "ARO 17", "", "CAMARAS", 231, "LEVORIN", 17, "M", 0, "60", "04", 0, 24.90, 0.70, 55, "PC", "40131090", T50, 5},
        {1010127, "CAPACETE FECHADO PRO TORK R8", "TAM 58", "PRETO FOSCO", "CAPACETES", 240, "PRO TORK", 18, "M", 0, "00", "01", 0, 249.90, 0.72, 20, "PC", "65061000", T50 | T60 | T70 | T80, 3},
        {1010134, "CAPACETE ABERTO LIBERTY FOUR", "TAM 60", "BRANCO", "CAPACETES", 240, "PRO TORK", 18, "M", 0, "00", "01", 0, 189.90, 0.71, 16, "PC", "65061000", T50, 2},
        {1010141, "VELA DE IGNICAO CPR8EA-9", "CPR8EA-9", "", "ELETRICA", 250, "NGK", 19, "M", 1, "60", "01", 10, 24.90, 0.69, 120, "PC", "85111000", T50 | T60, 7},
        {1010158, "BATERIA 12V 5AH SELADA", "12V 5AH", "", "ELETRICA", 250, "MOURA", 20, "M", 0, "60", "01", 0, 199.90, 0.77, 22, "PC", "85071000", T50 | T70, 3},
        {1010165, "FILTRO DE AR CG 160", "CG 160", "", "MOTOR", 260, "VEDAMOTORS", 21, "M", 0, "60", "01", 0, 34.90, 0.68, 40, "PC", "84213100", T50, 3},
        {1010172, "RETROVISOR CG 160 PAR", "PAR", "PRETO", "ACESSORIOS MOTO", 270, "GVS", 22, "M", 0, "00", "01", 0, 49.90, 0.70, 25, "PR", "70091000", 0, 2},
        {1010189, "MANETE DE EMBREAGEM TITAN", "TITAN", "", "COMANDOS", 280, "CONTROLFLEX", 23, "M", 0, "00", "01", 0, 19.90, 0.66, 48, "PC", "87141000", T50 | T60, 3},
        {1010196, "CABO DE ACELERADOR CG 160", "CG 160", "", "COMANDOS", 280, "CONTROLFLEX", 23, "M", 0, "00", "01", 0, 14.90, 0.65, 65, "PC", "87141000", TAll, 4},
        {1010202, "LAMPADA FAROL H4 12V 35/35W", "H4", "", "ELETRICA", 250, "PHILIPS", 24, "M", 1, "00", "01", 15, 29.90, 0.67, 90, "PC", "85392190", T50, 4},
        {1010219, "TINTA SPRAY PRETO FOSCO 400ML", "400ML", "PRETO FOSCO", "QUIMICOS", 290, "COLORGIN", 25, "M", 0, "60", "01", 0, 24.90, 0.64, 36, "UN", "32081010", 0, 2},
        {1010226, "LUVA MOTOCICLISTA X11 FIT", "TAM M", "PRETO", "VESTUARIO", 295, "X11", 26, "M", 0, "00", "01", 0, 89.90, 0.70, 28, "PR", "42032100", T50 | T70, 2},
        {1010233, "BAU TRASEIRO 41 LITROS", "41L", "PRETO", "ACESSORIOS MOTO", 270, "GIVI", 27, "M", 1, "00", "01", 10, 449.90, 0.78, 8, "PC", "87141000", T50 | T60, 1},
        // Bicycle parts
        {2020014, "PNEU 26X1.95 MTB", "ARO 26", "", "PNEUS BICICLETA", 330, "LEVORIN", 17, "B", 0, "60", "04", 0, 69.90, 0.72, 40, "PC", "40115000", T50 | T60 | T70, 5},
        {2020021, "PNEU 700X35C URBANO", "700X35C", "", "PNEUS BICICLETA", 330, "KENDA", 31, "B", 1, "60", "04", 15, 119.90, 0.76, 18, "PC", "40115000", T50, 2},
        {2020038, "CAMARA DE AR ARO 26 BICICLETA", "ARO 26", "", "CAMARAS", 331, "LEVORIN", 17, "B", 0, "60", "04", 0, 19.90, 0.66, 95, "PC", "40132000", T50 | T60 | T70 | T80, 7},
        {2020045, "CAMARA DE AR ARO 29 BICICLETA", "ARO 29", "", "CAMARAS", 331, "KENDA", 31, "B", 1, "60", "04", 0, 29.90, 0.69, 60, "PC", "40132000", T50, 4},
        {2020052, "PASTILHA DE FREIO BICICLETA DISCO", "DISCO", "", "FREIOS BICICLETA", 310, "SHIMANO", 32, "B", 1, "00", "01", 10, 59.90, 0.70, 35, "JG", "87149490", T50 | T70, 3},
        {2020069, "CORRENTE BICICLETA 8V", "8V", "PRATA", "TRANSMISSAO BICICLETA", 320, "KMC", 33, "B", 1, "00", "01", 10, 89.90, 0.72, 30, "PC", "73151100", T50 | T60, 3},
        {2020076, "SELIM BICICLETA GEL CONFORT", "GEL", "PRETO", "ACESSORIOS BICICLETA", 340, "GTS", 34, "B", 0, "00", "01", 0, 79.90, 0.66, 22, "PC", "87149510", T50, 2},
        {2020083, "PEDAL BICICLETA ALUMINIO", "PLATAFORMA", "PRETO", "ACESSORIOS BICICLETA", 340, "WELLGO", 35, "B", 1, "00", "01", 10, 69.90, 0.68, 20, "PR", "87149690", 0, 2},
        {2020090, "BOMBA DE AR BICICLETA PORTATIL", "PORTATIL", "", "ACESSORIOS BICICLETA", 340, "BETO", 36, "B", 0, "00", "01", 0, 49.90, 0.64, 33, "PC", "84142000", TAll, 3},
        {2020106, "CAPACETE CICLISMO MTB", "TAM M", "AZUL", "CAPACETES", 240, "ABSOLUTE", 37, "B", 0, "00", "01", 0, 149.90, 0.70, 15, "PC", "65061000", T50 | T70, 2},
        {2020113, "CADEADO ESPIRAL COM CHAVE", "12X650", "", "SEGURANCA", 345, "PADO", 38, "O", 0, "00", "01", 0, 39.90, 0.62, 44, "PC", "83011000", T50, 3},
        {2020120, "CONDUITE CABO DE FREIO (METRO)", "METRO", "PRETO", "COMANDOS", 280, "GTS", 34, "B", 0, "00", "01", 0, 9.90, 0.55, 300, "MT", "87149490", 0, 4},
        // Bicycles and assembly kits
        {3030017, "BICICLETA ARO 29 MTB 21V", "ARO 29", "PRETO/VERMELHO", "BICICLETAS", 301, "CALOI", 41, "B", 0, "00", "01", 0, 1499.90, 0.80, 9, "PC", "87120010", T50 | T60 | T70, 2},
        {3030024, "BICICLETA ARO 26 URBANA", "ARO 26", "BRANCO", "BICICLETAS", 301, "HOUSTON", 42, "B", 0, "00", "01", 0, 899.90, 0.78, 7, "PC", "87120010", T50 | T70, 2},
        {3030031, "BICICLETA INFANTIL ARO 16", "ARO 16", "ROSA", "BICICLETAS", 301, "CALOI", 41, "B", 0, "00", "01", 0, 599.90, 0.77, 6, "PC", "87120010", T50, 1},
        {3030048, "BICICLETA ELETRICA 350W ARO 26", "350W", "PRETO", "BICICLETAS ELETRICAS", 302, "SOUSA MOBILITY", 43, "B", 1, "00", "01", 15, 4999.90, 0.82, 4, "PC", "87116000", T50 | T70, 1},
        {3030055, "BICICLETA ELETRICA DOBRAVEL 250W", "250W", "CINZA", "BICICLETAS ELETRICAS", 302, "TWO DOGS", 44, "B", 1, "00", "01", 15, 3999.90, 0.81, 3, "PC", "87116000", T50, 1},
        {3030062, "KIT MONT BICICLETA ARO 29", "KIT MONTAGEM", "", "KIT MONTAGEM", 305, "GTS", 34, "B", 0, "00", "01", 0, 349.90, 0.75, 10, "KIT", "87149990", T50 | T60, 1},
        {3030079, "BICICLETA USADA ARO 26", "USADA", "AZUL", "BICICLETAS USADAS", 1016, "DIVERSOS", 45, "B", 0, "00", "01", 0, 399.90, 0.70, 2, "PC", "87120010", 0, 1},
        // Oils, grease and fluids
        {4040010, "OLEO 4T 20W50 MINERAL 1L", "1 LITRO", "", "LUBRIFICANTES", 410, "MOBIL", 51, "M", 0, "60", "04", 0, 29.90, 0.70, 150, "LT", "27101932", T50 | T60 | T70 | T90, 8},
        {4040027, "OLEO 4T 10W30 SINTETICO 1L", "1 LITRO", "", "LUBRIFICANTES", 410, "MOTUL", 52, "M", 1, "60", "04", 0, 69.90, 0.74, 60, "LT", "27101932", T50 | T60, 4},
        {4040034, "OLEO LUBRIFICANTE CORRENTE SPRAY 300ML", "300ML", "", "LUBRIFICANTES", 410, "TEKBOND", 53, "O", 0, "60", "04", 0, 34.90, 0.66, 48, "UN", "34031900", T50, 3},
        {4040041, "GRAXA DE LITIO 500G", "500G", "", "LUBRIFICANTES", 410, "INGRAX", 54, "M", 0, "60", "04", 0, 24.90, 0.63, 38, "PT", "34031900", T50 | T70, 2},
        {4040058, "GRAXA ROLAMENTO BICICLETA 90G", "90G", "", "LUBRIFICANTES", 410, "INGRAX", 54, "B", 0, "60", "04", 0, 14.90, 0.60, 42, "BG", "34031900", 0, 2},
        {4040065, "FLUIDO DE FREIO DOT 4 200ML", "200ML", "", "FLUIDOS", 420, "TUTELA", 55, "M", 0, "60", "01", 0, 19.90, 0.65, 58, "UN", "38190000", T50, 3},
    };
    // clang-format on
    return products;
}

// Keeps the last six digits of the normal code and puts the table number in front. Code 1010011
// leaves 10011, so table 5 gives 5000000 + 10011 = 5010011 and table 9 gives 9010011. The result
// lands in the range that showRow tests for that table, such as 5000000 to 5999999 for table 5, so
// the two must change together.
int promoCode(int normalCode, int table) {
    // The millions digit is dropped, so normal codes must differ in their last six digits: 1010011
    // and 2010011 would both become 5010011. The table number is not checked here and has to be 5
    // to 9.
    return table * 1000000 + normalCode % 1000000;
}

namespace {

// A store of the store list with its demo database and how it differs from the main store.
DemoStore demoStore(Store store, const char* file, double priceFactor, double salesFactor) {
    // Code and configuration key come from the shared store list, so the demo does not keep a
    // second spelling of them that could drift apart.
    const StoreInfo& info = storeInfo(store);
    // Filled by position, in the member order of DemoStore. The index is the store's own
    // index(store), not its place in the demo list, so reordering that list leaves it unchanged.
    // DemoStore keeps plain character pointers, so the texts behind them must outlive it.
    return {store,
            info.code,
            info.configKey,
            file,
            priceFactor,
            salesFactor,
            static_cast<int>(index(store))};
}

}  // namespace

// The main store has 1.00 for both factors and is the baseline for the rest. A price factor of
// 1.06 stands for prices 6 percent above it, and a sales factor of 0.35 for about a third of its
// volume. Do not use a position in this list as a store index: Prendova and Tesmora stand at the
// end here, while the index member comes from the Store value.
const std::vector<DemoStore>& stores() {
    static const std::vector<DemoStore> list{
        demoStore(Store::Varens, "varens.fdb", 1.00, 1.00),
        demoStore(Store::Keldrain, "keldrain.fdb", 1.02, 0.55),
        demoStore(Store::Zoberani, "zoberani.fdb", 0.98, 0.80),
        demoStore(Store::Quilmeta, "quilmeta.fdb", 1.00, 0.70),
        demoStore(Store::Dorvalex, "dorvalex.fdb", 1.04, 0.90),
        demoStore(Store::Sirfa, "sirfa.fdb", 1.03, 0.60),
        demoStore(Store::Luntrevo, "luntrevo.fdb", 1.05, 0.45),
        demoStore(Store::LtDorvale, "lt-dorvale.fdb", 1.01, 0.50),
        demoStore(Store::LtGirva, "lt-girva.fdb", 1.05, 0.40),
        demoStore(Store::Ltm1, "ltm-1.fdb", 1.06, 0.35),
        demoStore(Store::Ltn1, "ltn-1.fdb", 1.02, 0.40),
        demoStore(Store::Prendova, "prendova.fdb", 0.99, 0.65),
        demoStore(Store::Tesmora, "tesmora.fdb", 1.03, 0.50),
    };
    return list;
}

// Returns a copy of the entry, so changing it does not touch the list. An unknown or empty code
// that matches no entry gives nullopt, which the caller must test before using the result.
std::optional<DemoStore> findStore(std::string_view code) {
    // A linear search that compares the whole text exactly, including case and spaces. If two
    // entries shared a code, the first in list order would win.
    for (const auto& s : stores())
        if (code == s.code) return s;
    return std::nullopt;
}

}  // namespace valtriq::demo
