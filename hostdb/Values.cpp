#include "hostdb/Values.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hostdb/Client.h"
#include "hostdb/LocalTime.h"
#include "hostdb/Status.h"

namespace valtriq::hostdb {

namespace {

using namespace std::chrono;

constexpr short kUtf8 = 4;  // Firebird's character set id of UTF8
// Firebird counts dates in days from this one, so 18 November 1858 is stored as 1 and earlier
// dates are negative.
constexpr sys_days kFirebirdDayZero = sys_days{year{1858} / November / 17};
// Units per second in Firebird's time values: 10000, so one unit is 100 microseconds.
constexpr long long kTimeUnits = ISC_TIME_SECONDS_PRECISION;

ISC_DATE toIscDate(const Date& d) {
    return static_cast<ISC_DATE>((sys_days{d} - kFirebirdDayZero).count());
}

Date fromIscDate(ISC_DATE d) {
    return Date{kFirebirdDayZero + days{d}};
}

template <typename T>
void put(char* data, T value) {
    // Copying bytes avoids reading or writing the buffer through a pointer of another type.
    std::memcpy(data, &value, sizeof value);
}

template <typename T>
T get(const char* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void setType(XSQLVAR& v, short type, short length, short scale = 0, short subtype = 0) {
    // The lowest bit marks the variable as nullable, which makes Firebird look at its null
    // indicator.
    v.sqltype = static_cast<short>(type | 1);
    v.sqllen = length;
    v.sqlscale = scale;
    v.sqlsubtype = subtype;
}

ISC_QUAD writeBlob(const std::string& text, isc_db_handle* db, isc_tr_handle* tr) {
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    if (client().isc_create_blob2(status, db, tr, &blob, &id, 0, nullptr)) throwStatus(status);
    for (std::size_t at = 0; at < text.size(); at += 32000) {
        const auto n = static_cast<unsigned short>(std::min<std::size_t>(32000, text.size() - at));
        if (client().isc_put_segment(status, &blob, n, text.data() + at)) {
            ISC_STATUS_ARRAY ignored;
            client().isc_cancel_blob(ignored, &blob);
            throwStatus(status);
        }
    }
    if (client().isc_close_blob(status, &blob)) throwStatus(status);
    return id;
}

std::string readBlob(ISC_QUAD id, isc_db_handle* db, isc_tr_handle* tr) {
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    if (client().isc_open_blob2(status, db, tr, &blob, &id, 0, nullptr)) throwStatus(status);
    std::string text;
    char buffer[16384];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = client().isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
        if (rc != 0 && rc != isc_segment) {
            if (rc == isc_segstr_eof) break;
            ISC_STATUS_ARRAY ignored;
            client().isc_close_blob(ignored, &blob);
            throwStatus(status);
        }
        text.append(buffer, got);
    }
    if (client().isc_close_blob(status, &blob)) throwStatus(status);
    return text;
}

}  // namespace

void bindValue(SqlDa& da, int i, const Field& value, isc_db_handle* db, isc_tr_handle* tr) {
    XSQLVAR& v = da.var(i);
    const short described = static_cast<short>(v.sqltype & ~1);
    if (value.isNull()) {
        v.sqltype = static_cast<short>(described | 1);
        // A null keeps the described type but still gets storage; the 2 extra bytes cover the
        // length prefix of a varying text.
        da.attach(i, static_cast<std::size_t>(std::max<short>(v.sqllen, 0)) + 2);
        da.setNull(i, true);
        return;
    }
    da.setNull(i, false);
    using Kind = Field::Kind;
    // Numbers bound to a blob are stored as their text. Other kinds fall through to the switch and
    // are sent under their own type.
    if (described == SQL_BLOB && (value.kind() == Kind::Text || value.kind() == Kind::Integer ||
                                  value.kind() == Kind::Double)) {
        setType(v, SQL_BLOB, sizeof(ISC_QUAD), 0, v.sqlsubtype);
        put(da.attach(i, sizeof(ISC_QUAD)), writeBlob(value.asText(), db, tr));
        return;
    }
    switch (value.kind()) {
        case Kind::Integer:
            // The value travels as whole digits with a scale: 12.34 is 1234 with scale -2, so no
            // decimal is rounded.
            setType(v, SQL_INT64, 8, static_cast<short>(value.scale()));
            put(da.attach(i, 8), static_cast<ISC_INT64>(value.digits()));
            return;
        case Kind::Double:
            setType(v, SQL_DOUBLE, 8);
            put(da.attach(i, 8), value.asDouble());
            return;
        case Kind::Text: {
            const std::string text = value.asText();
            // sqllen is a signed short, so a longer size would not fit. Text for a blob has
            // already been handled above and is not bound by this limit.
            if (text.size() > 32767) throw DatabaseError("Text parameter longer than 32767 bytes");
            // The length is the exact number of bytes, not characters, so no padding is added.
            setType(v, SQL_TEXT, static_cast<short>(text.size()), 0, kUtf8);
            std::memcpy(da.attach(i, text.size()), text.data(), text.size());
            return;
        }
        case Kind::DateValue:
            setType(v, SQL_TYPE_DATE, sizeof(ISC_DATE));
            put(da.attach(i, sizeof(ISC_DATE)), toIscDate(*value.asDate()));
            return;
        case Kind::Time:
            setType(v, SQL_TYPE_TIME, sizeof(ISC_TIME));
            // 01:00:01 is 3601 seconds and is sent as 36010000.
            put(da.attach(i, sizeof(ISC_TIME)),
                static_cast<ISC_TIME>(value.asTime()->count() * kTimeUnits));
            return;
        case Kind::Timestamp: {
            // The instant becomes local date and time here, and readValue applies the reverse.
            const WallClock wall = toLocal(*value.asTimestamp());
            ISC_TIMESTAMP ts;
            ts.timestamp_date = toIscDate(Date{wall.day});
            // Dividing by 100 turns microseconds into Firebird units and cuts off the remainder:
            // 1234567 becomes 12345.
            ts.timestamp_time =
                static_cast<ISC_TIME>(wall.sinceMidnight.count() / (1000000 / kTimeUnits));
            setType(v, SQL_TIMESTAMP, sizeof ts);
            put(da.attach(i, sizeof ts), ts);
            return;
        }
        case Kind::Null:
            return;
    }
}

// Has to run after the columns are described, since it takes their types and lengths, and before a
// row is fetched into them.
void attachOutput(SqlDa& da) {
    for (int i = 0; i < da.count(); ++i) {
        XSQLVAR& v = da.var(i);
        const short type = static_cast<short>(v.sqltype & ~1);
        std::size_t bytes = static_cast<std::size_t>(std::max<short>(v.sqllen, 0));
        // A varying text is preceded by a two-byte length that sqllen does not include.
        if (type == SQL_VARYING) bytes += 2;
        da.attach(i, bytes);
        // Every column gets a null indicator, nullable or not.
        v.sqltype = static_cast<short>(type | 1);
    }
}

Field readValue(const SqlDa& da, int i, isc_db_handle* db, isc_tr_handle* tr) {
    // Checked first, because the storage of a null column holds no meaningful value.
    if (da.isNull(i)) return Field::null();
    const XSQLVAR& v = da.var(i);
    const char* data = v.sqldata;
    switch (v.sqltype & ~1) {
        case SQL_SHORT:
            return Field::integer(get<ISC_SHORT>(data), v.sqlscale);
        case SQL_LONG:
            return Field::integer(get<ISC_LONG>(data), v.sqlscale);
        case SQL_INT64:
            return Field::integer(get<ISC_INT64>(data), v.sqlscale);
        case SQL_FLOAT:
            return Field::real(static_cast<double>(get<float>(data)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return Field::real(get<double>(data));
        case SQL_BOOLEAN:
            return Field::integer(get<FB_BOOLEAN>(data) ? 1 : 0);
        case SQL_TEXT: {
            std::string text(data, static_cast<std::size_t>(v.sqllen));
            // Firebird pads fixed-length text with blanks, so "AB   " reads as "AB" and an
            // all-blank value as empty text. Trailing blanks that were stored on purpose are lost
            // as well.
            const std::size_t end = text.find_last_not_of(' ');
            text.erase(end == std::string::npos ? 0 : end + 1);
            return Field::text(std::move(text));
        }
        case SQL_VARYING: {
            // The actual length comes from the prefix, so trailing blanks are kept here, unlike
            // for fixed-length text.
            const auto length = get<ISC_USHORT>(data);
            return Field::text(std::string(data + 2, length));
        }
        case SQL_TYPE_DATE:
            return Field::date(fromIscDate(get<ISC_DATE>(data)));
        case SQL_TYPE_TIME:
            // The division drops fractions of a second: 36015000 units read as 3601 seconds.
            return Field::time(seconds{static_cast<long long>(get<ISC_TIME>(data)) / kTimeUnits});
        case SQL_TIMESTAMP: {
            const auto ts = get<ISC_TIMESTAMP>(data);
            const auto micro =
                microseconds{static_cast<long long>(ts.timestamp_time) * (1000000 / kTimeUnits)};
            return Field::timestamp(fromLocal({sys_days{fromIscDate(ts.timestamp_date)}, micro}));
        }
        case SQL_BLOB:
            // The row holds only the blob's id. The contents are read right away, while the
            // transaction that produced the row is at hand.
            return Field::text(readBlob(get<ISC_QUAD>(data), db, tr));
        case SQL_NULL:
            return Field::null();
        default:
            throw DatabaseError("Unsupported column type " + std::to_string(v.sqltype & ~1));
    }
}

}  // namespace valtriq::hostdb
