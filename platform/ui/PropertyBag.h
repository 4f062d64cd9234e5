#pragma once
// The container's property bag in which a control keeps its design-time settings.
// Keys are matched without regard to case; values keep their type (bool, qint16, int,
// float, QString, QFont, QPixmap). Writing a value equal to its default stores nothing;
// numbers compare by value across types, with False = 0 and True = -1.

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace ui {

class PropertyBag {
public:
    // The stored value converted to the default's type (VB rules: True → -1), or the
    // default when the key is missing. A value that cannot be converted throws
    // vb::Error 13 "Type mismatch".
    QVariant read(const QString& key, const QVariant& defaultValue) const;
    // Stores value under key, or removes the key when value equals defaultValue.
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue);
    // Stores unconditionally (a form filling a bag from its layout values).
    void set(const QString& key, const QVariant& value);

    bool contains(const QString& key) const;
    QVariant value(const QString& key) const; // as stored, invalid when missing
    void remove(const QString& key);
    void clear();
    QStringList keys() const; // as written
    int count() const;
    bool isEmpty() const { return count() == 0; }

    // Typed map, keys as written.
    QVariantMap toVariantMap() const;
    static PropertyBag fromVariantMap(const QVariantMap& map);
    // JSON that keeps the types: {"Key": {"type": "int16", "value": 1}, …}.
    QByteArray toJson() const;
    static PropertyBag fromJson(const QByteArray& json);

    // The comparison write() uses.
    static bool sameValue(const QVariant& a, const QVariant& b);

    bool operator==(const PropertyBag& other) const;

private:
    struct Entry {
        QString key;
        QVariant value;
    };
    QList<Entry> m_entries; // insertion order, looked up without case
    int indexOf(const QString& key) const;
};

}
