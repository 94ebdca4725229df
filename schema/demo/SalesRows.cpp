/*
 * Prints a year of orders for one store, and the goods-received rows from the arrivals already
 * built. writeSalesRows steps from the oldest day to today, draws payments, products and
 * quantities from one random source, and hands finished lines to OrderWriter, which numbers the
 * orders in sequence, so the numbers rise with the date. A new draw anywhere shifts those after
 * it. Costs come from the calculation records, which have to be filled first.
 */
#include <string>
#include <vector>

#include "schema/demo/DemoRandom.h"
#include "schema/demo/Sql.h"
#include "schema/demo/StoreRows.h"

namespace valtriq::demo {
namespace {

const char* const kClients[] = {"CONSUMIDOR FINAL",       "OFICINA MOTO RÁPIDA LTDA",
                                "JOSÉ CARLOS DA SILVA",   "BIKE SHOP CENTRO",
                                "MARIA APARECIDA SOUZA",  "MOTOBOY EXPRESS ENTREGAS",
                                "PEDAL & CIA ACESSÓRIOS", "ANTÔNIO FERREIRA LIMA",
                                "CONSUMIDOR FINAL",       "CONSUMIDOR FINAL"};
const char* const kSellers[] = {"PAULO", "RENATA", "CARLOS", "JULIANA"};

// payment 1 to 4 stands for the price p[0] to p[3] that was charged; 0 is used for transfers.
struct Line {
    int code;
    int reference;
    double quantity;
    double price;
    double cost;
    int payment;
};

class OrderWriter {
  public:
    OrderWriter(std::ostream& out, int firstNumber) : out_(out), next_(firstNumber) {}
    // The order row goes out before its lines, which repeat its number. The total is the sum of
    // quantity times price, with any discount already in the price.
    void write(int day, const char* kind, const char* client, const char* seller,
               const std::vector<Line>& lines) {
        const int number = next_++;
        double total = 0;
        for (const Line& l : lines) total += l.quantity * l.price;
        out_ << "INSERT INTO PEDIDOS_MESTRE (PEDIDO, DATA, TIPO_PEDIDO, CLIENTE, VENDEDOR, "
                "VALOR_TOTAL) VALUES ("
             << number << ", " << daysAgo(day) << ", " << sqlText(kind) << ", " << sqlText(client)
             << ", " << sqlText(seller) << ", " << sqlNumber(total) << ");\n";
        for (const Line& l : lines)
            out_ << "INSERT INTO PEDIDOS_PRODUTOS (COD_PEDIDO, CODIGO, CODIGO_REFERENCIA, "
                    "QUANTIDADE, VALOR_UNITARIO, CUSTO, TIPO_PAGAMENTO) VALUES ("
                 << number << ", " << l.code << ", " << l.reference << ", "
                 << sqlNumber(l.quantity, 1) << ", " << sqlNumber(l.price) << ", "
                 << sqlNumber(l.cost) << ", " << l.payment << ");\n";
    }

  private:
    std::ostream& out_;
    int next_;
};

// With weights 3, 1 and 2, draws 0 to 2 take the first family, 3 the second, 4 and 5 the third.
// totalWeight must be the sum of the weights and at least 1, and the list must not be empty.
const Family& pickFamily(const std::vector<Family>& all, int totalWeight, DemoRandom& rng) {
    int w = rng.between(0, totalWeight - 1);
    for (const Family& f : all) {
        w -= f.product->weight;
        if (w < 0) return f;
    }
    return all.back();
}

double quantityOf(const DemoProduct& p, DemoRandom& rng) {
    const std::string_view unidade = p.unidade;
    if (unidade == "MT") return rng.between(1, 8) * 0.5;  // sold by the metre
    if (std::string_view(p.nome).starts_with("BICICLETA")) return 1;
    if (unidade == "LT") return rng.between(1, 4);
    return rng.chance(0.7) ? 1 : rng.between(2, 4);
}

// A sale of the family: mostly the normal code, sometimes one of its promotional codes.
Line saleOf(const Family& f, int payment, DemoRandom& rng, bool anyCode) {
    // Null stands for the normal code. Code, price and cost below all follow this one choice, so
    // they belong together.
    const PromoRow* promo = nullptr;
    if (anyCode && !f.promos.empty() && rng.chance(0.4))
        promo = &f.promos[static_cast<std::size_t>(
            rng.between(0, static_cast<int>(f.promos.size()) - 1))];
    const SixPrices& s = promo ? promo->prices : f.prices;
    const double cost = promo ? promo->calc.custoSaida : f.calc.custoSaida;
    // Only payment 1 gets a discount, 0 to 3 whole per cent: 99.90 less 2% is 97.90.
    const double discount = payment == 1 ? 1 - rng.between(0, 3) / 100.0 : 1;
    return {promo ? promo->code : f.product->code,
            f.product->code,
            quantityOf(*f.product, rng),
            round2(s.p[payment - 1] * discount),
            cost,
            payment};
}

int paymentOf(DemoRandom& rng) {
    const double u = rng.unit();
    // The limits are cumulative: 45% of sales get payment 1, 25% get 2, 18% get 3 and the
    // remaining 12% get 4.
    return u < 0.45 ? 1 : (u < 0.70 ? 2 : (u < 0.88 ? 3 : 4));
}

}  // namespace

void writeSalesRows(std::ostream& out, const DemoStore& store, const std::vector<Family>& all) {
    DemoRandom rng = DemoRandom::forText(store.code, 29);
    int totalWeight = 0;
    for (const Family& f : all) totalWeight += f.product->weight;
    const Family* showcase = nullptr;
    for (const Family& f : all)
        if (f.product->code == kShowcaseCode) showcase = &f;

    OrderWriter orders(out, 100001);
    for (int day = 366; day >= 0; --day) {
        const bool sunday = day % 7 == 5;
        const double base = (sunday ? 1.0 : 4.0) * store.salesFactor;
        // The fraction of base becomes the chance of one more order: a salesFactor of 0.6 gives
        // 2.4 on a full day, so 2 orders, or 3 in 40% of cases.
        const int count = static_cast<int>(base) + (rng.unit() < base - static_cast<int>(base));
        for (int n = 0; n < count; ++n) {
            std::vector<Line> lines;
            // Drawn once per order, so all its lines share the same payment.
            const int payment = paymentOf(rng);
            const int lineCount = rng.chance(0.6) ? 1 : rng.between(2, 3);
            for (int k = 0; k < lineCount; ++k)
                lines.push_back(saleOf(pickFamily(all, totalWeight, rng), payment, rng, true));
            orders.write(day, "VENDA", kClients[rng.between(0, 9)], kSellers[rng.between(0, 3)],
                         lines);
        }
        // The showcase product sells every day, its promotional codes included.
        if (showcase)
            orders.write(day, "VENDA", "CONSUMIDOR FINAL", kSellers[day % 4],
                         {saleOf(*showcase, paymentOf(rng), rng, true)});
        // A weekly transfer to another store, at cost.
        if (day % 7 == 3) {
            std::vector<Line> lines;
            for (int k = rng.between(2, 3); k > 0; --k) {
                // Built as an ordinary sale to get a code and its cost; quantity, price and
                // payment are then overwritten.
                Line l = saleOf(pickFamily(all, totalWeight, rng), 1, rng, true);
                l.quantity = rng.between(2, 10);
                l.price = l.cost;
                l.payment = 0;
                lines.push_back(l);
            }
            orders.write(day, "TRANSFERENCIA", "TRANSFERÊNCIA ENTRE LOJAS", "ESTOQUE", lines);
        }
    }
}

// Writes every arrival, then one summary row for the latest purchase or assembly. Products without
// one get no summary.
void writeArrivalRows(std::ostream& out, const std::vector<Family>& all) {
    for (const Family& f : all) {
        const int code = f.product->code;
        int stock = f.stock;
        for (const Arrival& a : f.arrivals)
            out << "INSERT INTO ENTRADAS (CODPRO, DATA, QUANT, OBS, FORNECEDOR, COD_FORNECEDOR) "
                   "VALUES ("
                << code << ", " << daysAgo(a.daysAgo) << ", " << a.quant << ", " << sqlText(a.obs)
                << ", " << sqlText(a.fornecedor) << ", "
                << (a.codFornecedor ? std::to_string(a.codFornecedor) : "NULL") << ");\n";
        if (f.lastArrival < 0) continue;
        const Arrival& last = f.arrivals[static_cast<std::size_t>(f.lastArrival)];
        // The stock before the last arrival is estimated as today's stock less half the quantity
        // received, in whole units and not below 0: a stock of 10 with 5 received gives 8.
        stock = std::max(0, stock - last.quant / 2);
        out << "INSERT INTO ENTRADARESUMO (ID, DATA, QUANTIDADE, ESTOQUE_ANTERIOR) VALUES (" << code
            << ", " << daysAgo(last.daysAgo) << ", " << last.quant << ", " << stock << ");\n";
    }
}

}  // namespace valtriq::demo
