#pragma once
// The demo chain: its products and its thirteen stores.

#include <optional>
#include <string_view>
#include <vector>

#include "stores/Stores.h"

namespace valtriq::demo {

// Promotional tables a product has a code in, as bits.
enum TableBit : unsigned { T50 = 1, T60 = 2, T70 = 4, T80 = 8, T90 = 16, TAll = 31 };

struct DemoProduct {
    int code;  // normal code, 1000000..4999999
    const char* nome;
    const char* tipo;
    const char* cor;
    const char* classe;
    int classeId;
    const char* fabricante;
    int fabricanteId;
    const char* filo;
    int origem;  // 1 = imported
    const char* cstIcms;
    const char* cstPis;
    double ipiSaida;
    double price;      // cash price at the main store
    double costShare;  // output cost as a share of the cash price
    int stock;
    const char* unidade;
    const char* ncm;
    unsigned tables;  // TableBit
    int weight;       // how often it sells, relative to the others
};

const std::vector<DemoProduct>& catalog();

// The code of a product's row in promotional table 5..9 (50 000 .. 90 000).
int promoCode(int normalCode, int table);

struct DemoStore {
    Store store;
    const char* code;       // as listed in the store list
    const char* configKey;  // key in dbconfig.ini
    const char* file;       // database file name in the demo folder
    double priceFactor;     // prices against the main store
    double salesFactor;     // sales volume against the main store
    int index;
};

const std::vector<DemoStore>& stores();
std::optional<DemoStore> findStore(std::string_view code);

}  // namespace valtriq::demo
