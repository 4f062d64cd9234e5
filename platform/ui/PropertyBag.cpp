/*
 * Keeps settings as typed key and value pairs in one insertion-ordered list and converts them to
 * other types, to a variant map and to JSON. Lookups go through indexOf, so matching without case
 * is settled in one place, and set replaces a match in place so that a key stands in the list
 * once. write asks sameValue before it reaches set or remove, while read hands the stored value to
 * convertTo with the default as the target type. In JSON, typeName and jsonOf describe a value and
 * variantOf rebuilds it, so these three must agree on names and encodings.
 */
#include "platform/ui/PropertyBag.h"

#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <cmath>
#include <limits>

namespace ui {

namespace {

    bool isNumberType(int type)
    {
        switch (type) {
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
            return true;
        default:
            return false;
        }
    }

    bool isStringType(int type)
    {
        return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
    }

    // The value as a VB number: True is -1. Strings count when they read as a number.
    std::optional<double> numberOf(const QVariant& value)
    {
        const int type = value.typeId();
        if (type == QMetaType::Bool)
            return value.toBool() ? -1.0 : 0.0;
        // Colours travel as unsigned or signed 32-bit numbers; both mean the same Long.
        if (type == QMetaType::UInt)
            return double(qint32(value.toUInt()));
        if (isNumberType(type))
            return value.toDouble();
        if (isStringType(type)) {
            // Text may spell a truth value in any case and with blanks round it, so " true " gives
            // -1. Empty text or text that is no number ends in nullopt, which callers turn into a
            // mismatch or an inequality.
            const QString text = value.toString().trimmed();
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return -1.0;
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return 0.0;
            bool ok = false;
            const double number = text.toDouble(&ok);
            if (ok)
                return number;
        }
        return std::nullopt;
    }

    [[noreturn]] void typeMismatch() { throw vb::Error(13, QStringLiteral("PropertyBag")); }

    // Throws error 13 when the value is no number and error 6 when it lies outside low to high,
    // both bounds being allowed. The range is tested after rounding: for a qint16, 32767.4 becomes
    // 32767 and passes, while 32767.5 becomes 32768 and throws.
    qint64 wholeNumber(const QVariant& value, qint64 low, qint64 high)
    {
        const std::optional<double> number = numberOf(value);
        // Text such as "inf" or "nan" does read as a double, so finiteness needs its own test
        // before the cast to qint64.
        if (!number || !std::isfinite(*number))
            typeMismatch();
        // Conversion to a whole number rounds half to even, as CInt does.
        const double rounded = std::nearbyint(*number);
        if (rounded < double(low) || rounded > double(high))
            throw vb::Error(6, QStringLiteral("PropertyBag"));
        return qint64(rounded);
    }

    // The target lends only its type; its value plays no part. An invalid target asks for no type
    // and gets the stored value as it is. Failures leave by exception, so read does not quietly
    // replace a bad stored value with the default.
    QVariant convertTo(const QVariant& stored, const QVariant& target)
    {
        const int type = target.typeId();
        if (!target.isValid() || stored.typeId() == type)
            return stored;
        switch (type) {
        case QMetaType::Bool: {
            const std::optional<double> number = numberOf(stored);
            if (!number)
                typeMismatch();
            // Anything but zero is True: 2, -1 and the text "0.5" all give true.
            return *number != 0.0;
        }
        case QMetaType::Short:
            return QVariant::fromValue(
                qint16(wholeNumber(stored, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())));
        case QMetaType::UChar:
            return QVariant::fromValue(uchar(wholeNumber(stored, 0, 255)));
        case QMetaType::Int:
        case QMetaType::Long:
            return QVariant::fromValue(
                int(wholeNumber(stored, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
        // The range joins the signed and the unsigned 32-bit numbers, because numberOf delivers
        // colours as signed: -1 is accepted and becomes 4294967295.
        case QMetaType::UInt:
            return QVariant::fromValue(
                uint(wholeNumber(stored, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max())));
        // The limits are halved because the bounds are compared as doubles. The largest qint64
        // rounds up to 2^63 there, so the full range would let 2^63 pass and overflow the cast;
        // 2^62 still fits.
        case QMetaType::LongLong:
            return QVariant::fromValue(
                wholeNumber(stored, std::numeric_limits<qint64>::min() / 2, std::numeric_limits<qint64>::max() / 2));
        case QMetaType::Float:
        case QMetaType::Double: {
            const std::optional<double> number = numberOf(stored);
            if (!number)
                typeMismatch();
            return type == QMetaType::Float ? QVariant::fromValue(float(*number)) : QVariant(*number);
        }
        case QMetaType::QString:
            // Bool has to come before the number test, since isNumberType counts it as a number
            // too and the words would be lost.
            if (stored.typeId() == QMetaType::Bool)
                return stored.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            if (isNumberType(stored.typeId()))
                return vb::cstr(stored.toDouble());
            if (stored.canConvert<QString>())
                return stored.toString();
            typeMismatch();
        case QMetaType::QFont:
            if (isStringType(stored.typeId())) {
                QFont font;
                if (font.fromString(stored.toString()))
                    return font;
            }
            typeMismatch();
        // Types without a VB rule are left to QVariant's own conversion. convert changes its
        // object in place, so it works on a copy and the stored value stays as it was.
        default: {
            QVariant converted = stored;
            if (!converted.convert(target.metaType()))
                typeMismatch();
            return converted;
        }
        }
    }

    // Brings both picture types to QImage, so that sameValue can compare an image with a pixmap by
    // content and jsonOf can save either. Other types give a null image.
    QImage imageOf(const QVariant& value)
    {
        if (value.typeId() == QMetaType::QImage)
            return value.value<QImage>();
        if (value.typeId() == QMetaType::QPixmap)
            return value.value<QPixmap>().toImage();
        return {};
    }

    // These names are the saved format: variantOf looks for the same words, so a name changed here
    // must change there and no longer fits JSON already written. QImage and QPixmap share
    // "picture" and both come back as QImage.
    QString typeName(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            return QStringLiteral("bool");
        case QMetaType::Short:
            return QStringLiteral("int16");
        case QMetaType::Int:
        case QMetaType::Long:
            return QStringLiteral("int32");
        case QMetaType::LongLong:
            return QStringLiteral("int64");
        case QMetaType::UInt:
            return QStringLiteral("uint32");
        case QMetaType::UChar:
            return QStringLiteral("byte");
        case QMetaType::Float:
            return QStringLiteral("float");
        case QMetaType::Double:
            return QStringLiteral("double");
        case QMetaType::QFont:
            return QStringLiteral("font");
        case QMetaType::QImage:
        case QMetaType::QPixmap:
            return QStringLiteral("picture");
        case QMetaType::UnknownType:
            return QStringLiteral("empty");
        default:
            return QStringLiteral("string");
        }
    }

    QJsonValue jsonOf(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::QFont:
            return value.value<QFont>().toString();
        case QMetaType::QImage:
        // JSON has no binary value, so the picture is written as a PNG into memory and then stored
        // as Base64 text.
        case QMetaType::QPixmap: {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            imageOf(value).save(&buffer, "PNG");
            return QString::fromLatin1(png.toBase64());
        }
        case QMetaType::UnknownType:
            return QJsonValue();
        default:
            // Bool has its own case above, so a truth value is saved as true or false and not as 1
            // or 0.
            if (isNumberType(value.typeId()))
                return value.toDouble();
            return value.toString();
        }
    }

    // Does not throw on missing or wrongly typed JSON: the QJsonValue getters then give false, 0
    // or empty text. An unknown type name is read as a string.
    QVariant variantOf(const QString& type, const QJsonValue& json)
    {
        if (type == QLatin1String("bool"))
            return json.toBool();
        // The exact C++ type given to fromValue restores the type id the value had before saving.
        // operator== compares type ids, so a plain int here would make the reloaded bag unequal.
        if (type == QLatin1String("int16"))
            return QVariant::fromValue(qint16(json.toInt()));
        if (type == QLatin1String("int32"))
            return json.toInt();
        if (type == QLatin1String("int64"))
            return QVariant::fromValue(qint64(json.toDouble()));
        if (type == QLatin1String("uint32"))
            return QVariant::fromValue(uint(json.toDouble()));
        if (type == QLatin1String("byte"))
            return QVariant::fromValue(uchar(json.toInt()));
        if (type == QLatin1String("float"))
            return QVariant::fromValue(float(json.toDouble()));
        if (type == QLatin1String("double"))
            return json.toDouble();
        if (type == QLatin1String("font")) {
            QFont font;
            font.fromString(json.toString());
            return font;
        }
        if (type == QLatin1String("picture"))
            return QImage::fromData(QByteArray::fromBase64(json.toString().toLatin1()), "PNG");
        if (type == QLatin1String("empty"))
            return {};
        return json.toString();
    }

}

int PropertyBag::indexOf(const QString& key) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool PropertyBag::sameValue(const QVariant& a, const QVariant& b)
{
    const int ta = a.typeId();
    const int tb = b.typeId();
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // One number is enough to make this a comparison by value, and the other side must then read
    // as a number too. True equals -1 and the text "-1", but the text "abc" does not equal 0.
    if (isNumberType(ta) || isNumberType(tb)) {
        const std::optional<double> x = numberOf(a);
        const std::optional<double> y = numberOf(b);
        return x && y && *x == *y;
    }
    // Two strings compare exactly, with case: "1" and "1.0" differ here, although each equals the
    // number 1 by the rule above.
    if (isStringType(ta) && isStringType(tb))
        return a.toString() == b.toString();
    if (ta == QMetaType::QFont && tb == QMetaType::QFont)
        return a.value<QFont>() == b.value<QFont>();
    if ((ta == QMetaType::QImage || ta == QMetaType::QPixmap) && (tb == QMetaType::QImage || tb == QMetaType::QPixmap))
        return imageOf(a) == imageOf(b);
    return a == b;
}

// The default's type decides the result's type: an int 5 read with a bool default gives true. A
// missing key returns the default without any conversion.
QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const
{
    const int i = indexOf(key);
    if (i < 0)
        return defaultValue;
    return convertTo(m_entries.at(i).value, defaultValue);
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    // The removal matters when a setting goes back to its default: an older entry left in the list
    // would be read in place of the default.
    if (sameValue(value, defaultValue))
        remove(key);
    else
        set(key, value);
}

// A replaced entry keeps its position but takes over the new spelling of the key: setting "Color"
// and then "COLOR" leaves one entry, listed as "COLOR".
void PropertyBag::set(const QString& key, const QVariant& value)
{
    const int i = indexOf(key);
    if (i < 0)
        m_entries.append({ key, value });
    else
        m_entries[i] = { key, value };
}

bool PropertyBag::contains(const QString& key) const { return indexOf(key) >= 0; }

QVariant PropertyBag::value(const QString& key) const
{
    const int i = indexOf(key);
    return i < 0 ? QVariant() : m_entries.at(i).value;
}

void PropertyBag::remove(const QString& key)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_entries.removeAt(i);
}

void PropertyBag::clear() { m_entries.clear(); }

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const Entry& entry : m_entries)
        result.append(entry.key);
    return result;
}

int PropertyBag::count() const { return int(m_entries.size()); }

// The map sorts by key, so the order of writing is not carried over, and a bag rebuilt from it
// lists its keys in sorted order.
QVariantMap PropertyBag::toVariantMap() const
{
    QVariantMap map;
    for (const Entry& entry : m_entries)
        map.insert(entry.key, entry.value);
    return map;
}

// The map tells "A" from "a" but the bag does not. Such keys are merged by set, and the later one
// in map order wins, here "a".
PropertyBag PropertyBag::fromVariantMap(const QVariantMap& map)
{
    PropertyBag bag;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        bag.set(it.key(), it.value());
    return bag;
}

// An invalid value is written too, as type "empty" with null, so its key is still there after
// reloading.
QByteArray PropertyBag::toJson() const
{
    QJsonObject object;
    for (const Entry& entry : m_entries)
        object.insert(entry.key,
            QJsonObject {
                { QStringLiteral("type"), typeName(entry.value) }, { QStringLiteral("value"), jsonOf(entry.value) } });
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Text that does not parse, or whose top level is no object, gives an empty bag and no error.
PropertyBag PropertyBag::fromJson(const QByteArray& json)
{
    PropertyBag bag;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonObject typed = it.value().toObject();
        bag.set(
            it.key(), variantOf(typed.value(QStringLiteral("type")).toString(), typed.value(QStringLiteral("value"))));
    }
    return bag;
}

// Order does not count. Equal counts and a partner for each entry are enough because keys are
// unique in both bags. This is stricter than sameValue alone: an int 1 and a qint16 1 make two
// bags unequal.
bool PropertyBag::operator==(const PropertyBag& other) const
{
    if (count() != other.count())
        return false;
    for (const Entry& entry : m_entries) {
        const int i = other.indexOf(entry.key);
        if (i < 0 || other.m_entries.at(i).value.typeId() != entry.value.typeId()
            || !sameValue(entry.value, other.m_entries.at(i).value))
            return false;
    }
    return true;
}

}
