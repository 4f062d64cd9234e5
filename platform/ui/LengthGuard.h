#pragma once
// Keeps a text box within its length for every way a text comes in (typing, a paste, a drop,
// composed input, the control's and its host's own writes): the box's owner says how the edit is
// fitted (textlength::fittedEdit), and whether a clerk's cut is told.

#include <QValidator>
#include <functional>

namespace ui {

class LengthGuard : public QValidator {
public:
    using Fit = std::function<State(QString&, int&)>;
    LengthGuard(QObject* parent, Fit fit)
        : QValidator(parent)
        , m_fit(std::move(fit))
    {
    }
    State validate(QString& input, int& pos) const override { return m_fit(input, pos); }

private:
    Fit m_fit;
};

}
