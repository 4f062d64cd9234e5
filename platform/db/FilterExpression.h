#pragma once
// A recordset filter or find criterion: comparisons of a field with a value, Null tests,
// Like with edge wildcards, OR-lists of values, joined by And/Or. Built in code (values
// never pass through text), or parsed from the criterion texts host code carries:
//     strLedgerName = 'O''Brien'      numVoucherNo = 12      datDate = #15/04/2024#
//     strName Like 'AB*'   f = Null   f <> Null   (a = 1 Or a = 2) And b > 0

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace db {

class FilterExpression {
public:
    enum Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Like, IsNull, IsNotNull, And, Or, AnyOf, Always };

    FilterExpression(); // matches every row

    static FilterExpression compare(const QString &field, Op op, const QVariant &value);
    // op as text: "=", "<>", "<", "<=", ">", ">=", "Like" (any case).
    static FilterExpression compare(const QString &field, const QString &op, const QVariant &value);
    static FilterExpression isNull(const QString &field);
    static FilterExpression isNotNull(const QString &field);
    // Like with "*"/"%" wildcards at either edge; "?"/"_" match one character.
    static FilterExpression like(const QString &field, const QString &pattern);
    // The field's text holds `text` (any case), every character of it standing for itself.
    static FilterExpression contains(const QString &field, const QString &text);
    static FilterExpression anyOf(const QString &field, const QVariantList &values);
    FilterExpression operator&&(const FilterExpression &other) const;
    FilterExpression operator||(const FilterExpression &other) const;

    // Parses a criterion text; throws DbError (Other) for forms it does not know.
    static FilterExpression parse(const QString &text);

    bool isEmpty() const;
    QString toString() const;
    QStringList fieldNames() const;

    // Evaluates against a row; `valueOf` returns the value of a field by name and
    // throws DbError for an unknown field. Text compares without regard to case.
    bool matches(const std::function<QVariant(const QString &)> &valueOf) const;

    struct Node;

private:
    explicit FilterExpression(Node &&node);

    std::shared_ptr<const Node> m_node;
};

}
