#pragma once
// Nedo: a typed text box. One inner line edit (txtTextBox) that accepts only the keys of
// its data type, converts case while the user types, shows focus colours, may select its
// text on entry and turn Enter into Tab, and cleans up, completes dates and formats
// numbers and dates with DataFormat when the user leaves it (also on Enter, Tab, Ctrl or
// Alt pressed in it, and when a host sets Text).
//
// Text reads the unformatted value (numbers without their commas); GetFormattedText the
// text as shown.
//
// Every form calls readProperties() once after creating the control (an empty bag is
// fine): until then the control raises no change().
//
// Events are signals emitted synchronously. The key events pass their arguments by
// reference and are raised before the control handles the key: a handler cancels a
// character by setting keyAscii to 0 (AutoTab included). Connect them directly.
// gotFocus()/lostFocus() stand for the container's focus events: they come after the
// control's own colour, selection and leave-time work.

#include "platform/ui/BoxColours.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QValidator>
#include <QWidget>

class NedoTextBox;
class QMimeData;
class QKeyEvent;
class QMouseEvent;
class QFocusEvent;

namespace ui {
class PropertyBag;
}

class Nedo : public QWidget {
    Q_OBJECT
    // Public variables (not stored, not notified).
    Q_PROPERTY(bool UseDataFormatForNumbers READ useDataFormatForNumbers WRITE setUseDataFormatForNumbers)
    Q_PROPERTY(bool AllowNegativeNumbers READ allowNegativeNumbers WRITE setAllowNegativeNumbers)
    // Properties.
    Q_PROPERTY(QString AcceptAsAlfa READ acceptAsAlfa WRITE setAcceptAsAlfa)
    Q_PROPERTY(int Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Locked READ locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(QPixmap MouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(int OLEDragMode READ oleDragMode WRITE setOleDragMode)
    Q_PROPERTY(int OLEDropMode READ oleDropMode WRITE setOleDropMode)
    Q_PROPERTY(bool RightToLeft READ rightToLeft WRITE setRightToLeft)
    Q_PROPERTY(QString PasswordChar READ passwordChar WRITE setPasswordChar)
    Q_PROPERTY(int SelLength READ selLength WRITE setSelLength DESIGNABLE false)
    Q_PROPERTY(int SelStart READ selStart WRITE setSelStart DESIGNABLE false)
    Q_PROPERTY(QString SelText READ selText WRITE setSelText DESIGNABLE false)
    Q_PROPERTY(QString Text READ text WRITE setText USER true)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(bool AutoTab READ autoTab WRITE setAutoTab)
    Q_PROPERTY(bool ChangeColorOnGotFocus READ changeColorOnGotFocus WRITE setChangeColorOnGotFocus)
    Q_PROPERTY(quint32 GotFocusBackColor READ gotFocusBackColor WRITE setGotFocusBackColor)
    Q_PROPERTY(quint32 GotFocusForeColor READ gotFocusForeColor WRITE setGotFocusForeColor)
    Q_PROPERTY(int DataType READ dataType WRITE setDataType)
    Q_PROPERTY(bool SelTextOnGotFocus READ selTextOnGotFocus WRITE setSelTextOnGotFocus)
    Q_PROPERTY(QString DateDefault READ dateDefault WRITE setDateDefault)
    Q_PROPERTY(QString DataFormat READ dataFormat WRITE setDataFormat)

public:
    enum DataTypeEnum {
        dtAlfaNumeric = 0,
        dtAlfaNumericProperCase = 1,
        dtAlfaNumericUpperCase = 2,
        dtAlfaOnly = 3,
        dtAlfaOnlyProperCase = 4,
        dtAlfaOnlyUpperCase = 5,
        dtDate = 6,
        dtLowerCase = 7,
        dtNone = 8,
        dtNoneButUpperCase = 9,
        dtNumberDecimal = 10,
        dtProperCase = 11,
        dtWholeNumber = 12,
    };
    Q_ENUM(DataTypeEnum)
    enum AppearanceEnum { Flat = 0, ThreeD = 1 };
    enum BorderStyleEnum { NoBorder = 0, FixedSingle = 1 };

    explicit Nedo(QWidget* parent = nullptr);
    ~Nedo() override;

    // --- Persistence (the container's property bag).
    void readProperties(const ui::PropertyBag& bag);
    void writeProperties(ui::PropertyBag& bag) const;
    // The control's property page first, then the platform's standard pages.
    static QStringList propertyPages();

    // --- Public variables.
    bool useDataFormatForNumbers() const { return m_UseDataFormatForNumbers; }
    void setUseDataFormatForNumbers(bool on) { m_UseDataFormatForNumbers = on; }
    bool allowNegativeNumbers() const { return m_AllowNegativeNumbers; }
    void setAllowNegativeNumbers(bool on) { m_AllowNegativeNumbers = on; }
    // A digit that would make a number box's number one no field can store is refused with
    // "<Tag or name> is too large to be stored."; a box left (or Enter or Tab pressed in it) still
    // holding such a number (pasted, or set by the host) says the same, takes back the text it had
    // when entered and keeps the clerk in the box: neither the host's leave work nor anything
    // reading the box ever sees such a number. Off for a grid's cell editor, whose grid refuses
    // the cell under its column's heading.
    bool refusesUnstorableNumbers() const { return m_RefusesUnstorableNumbers; }
    void setRefusesUnstorableNumbers(bool on) { m_RefusesUnstorableNumbers = on; }
    // A paste into a number box (Ctrl+V, Shift+Insert, the box's menu, the middle button, a drop)
    // is taken only when the box then holds a number it can store; otherwise the box keeps its
    // text and says why: "<name> is not a number.", "... cannot be negative.", "... takes whole
    // numbers only." or "... is too large to be stored.". The name is the one set here (a grid
    // sets its column's heading on its cell editor), else the box's Tag, else its object name.
    void setRefusalCaption(const QString& caption) { m_RefusalCaption = caption; }
    // The name the box's messages give it: the one set above, else the caption the clerk reads
    // beside it (its Tag, its label), else "This box"; never its internal name.
    QString refusalCaption() const;

    // --- Properties. Setters report the change through propertyChanged().
    QString acceptAsAlfa() const { return m_AcceptAsAlfa; }
    void setAcceptAsAlfa(const QString& characters);
    // 0 left, 1 right, 2 centre. Outside the 16-bit range: vb::Error 6; other values: 380.
    int alignment() const { return m_Alignment; }
    void setAlignment(int alignment);
    int appearance() const { return m_Appearance; }
    void setAppearance(int appearance);
    // The box's colours. A run-time colour lasts until the focus next leaves the box (the
    // fore colour also until the control is next enabled).
    quint32 backColor() const { return m_Colours.shownBack; }
    void setBackColor(quint32 colour);
    quint32 foreColor() const { return m_Colours.shownFore; }
    void setForeColor(quint32 colour);
    // The control's own enabled state; disabled shows the text in red. Hides QWidget::setEnabled
    // (a call through QWidget* is caught by changeEvent()).
    bool enabled() const { return m_OwnEnabled; }
    void setEnabled(bool on);
    // The box's font (inherited from the control). Hides QWidget::setFont to report the change.
    void setFont(const QFont& font);
    int borderStyle() const { return m_BorderStyle; }
    void setBorderStyle(int style);
    bool locked() const;
    void setLocked(bool on);
    // 0 means no limit. The length counts characters as the stored field does (a character
    // beyond the 16-bit range counts one), and a text is never cut inside a character as the
    // clerk sees it. A key typed into a full box is refused without a word; a paste, a drop or
    // composed input goes in as far as it fits, and the clerk is told "<name> holds at most N
    // characters." (the rest would be lost unseen); a text set by the form is cut alike, without
    // a word. A text already longer than a new length is cut to it.
    int maxLength() const { return m_MaxLength; }
    void setMaxLength(int length);
    QPixmap mouseIcon() const { return m_MouseIcon; }
    void setMouseIcon(const QPixmap& icon);
    int mousePointer() const { return m_MousePointer; }
    void setMousePointer(int pointer);
    int oleDragMode() const { return m_OleDragMode; }
    void setOleDragMode(int mode);
    int oleDropMode() const { return m_OleDropMode; }
    void setOleDropMode(int mode);
    bool rightToLeft() const { return m_RightToLeft; }
    void setRightToLeft(bool on);
    QString passwordChar() const { return m_PasswordChar; }
    void setPasswordChar(const QString& character);
    int selLength() const;
    void setSelLength(int length);
    int selStart() const;
    void setSelStart(int start);
    QString selText() const;
    void setSelText(const QString& text);
    // Reads the unformatted text (commas removed in number boxes); setting formats at once.
    QString text() const;
    // The figure as typed or set (commas removed), before the box printed it in its pattern on
    // leaving; the text itself while nothing was printed since it changed.
    QString figureAsTyped() const;
    void setText(const QString& text);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    bool autoTab() const { return m_AutoTab; }
    void setAutoTab(bool on);
    bool changeColorOnGotFocus() const { return m_Colours.changeOnGotFocus; }
    void setChangeColorOnGotFocus(bool on);
    quint32 gotFocusBackColor() const { return m_Colours.gotFocusBack; }
    void setGotFocusBackColor(quint32 colour);
    quint32 gotFocusForeColor() const { return m_Colours.gotFocusFore; }
    void setGotFocusForeColor(quint32 colour);
    // DataTypeEnum; a value outside 0-12 is kept and filters nothing.
    int dataType() const { return m_DataType; }
    void setDataType(int type);
    bool selTextOnGotFocus() const { return m_SelTextOnGotFocus; }
    void setSelTextOnGotFocus(bool on);
    // A date or empty; anything else shows "Invalid Date" and keeps the old value.
    QString dateDefault() const { return m_DateDefault; }
    // An impossible date stays as typed on leaving (for the form to refuse) instead of giving way
    // to the date default.
    void setKeepImpossibleDate(bool on) { m_KeepImpossibleDate = on; }
    void setDateDefault(const QString& date);
    QString dataFormat() const { return m_DataFormat; }
    void setDataFormat(const QString& pattern);

    // --- Methods.
    void Refresh();
    void OLEDrag();
    // The text exactly as shown (2,333.23 where Text gives 2333.23).
    QString GetFormattedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A designer property changed (the host's stored layout follows these).
    void propertyChanged(const QString& name);

    void click();
    void dblClick();
    void keyDown(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int& shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void change();
    void oleCompleteDrag(int& effect);
    void oleDragDrop(const QMimeData* data, int& effect, int button, int shift, float x, float y);
    void oleDragOver(const QMimeData* data, int& effect, int button, int shift, float x, float y, int state);
    void oleGiveFeedback(int& effect, bool& defaultCursors);
    void oleSetData(QMimeData* data, int& dataFormat);
    void oleStartDrag(QMimeData* data, int& allowedEffects);

    // The container's focus events, after the control's own enter and exit handling.
    void gotFocus();
    void lostFocus();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool holdsFigures() const;
    int figureWidth() const;
    friend class NedoTextBox;

    // Hooks of the inner box; a false return from boxKeyPress means the key was taken.
    bool boxKeyDown(QKeyEvent* event);
    bool boxKeyPress(QKeyEvent* event);
    void boxKeyUp(QKeyEvent* event);
    void boxFocusIn();
    void boxFocusOut();
    void boxMouse(QMouseEvent* event);
    void boxTextChanged();
    void boxMessageAnswered();
    void noteCaretPlaced();

    void notify(const QString& name);
    void applyEnabledColour();
    void typeCharacter(int keyAscii);
    int filterKey(int keyAscii);
    bool isAlfaKey(int keyAscii) const;
    void negateText();
    void convertCase();
    void applyDataTypeDefaults();
    void setBoxText(const QString& text);

    // Leave-time work.
    void FormatOnLeave();
    bool refuseUnstorableNumber(bool refocusLater);
    bool refuseUnstorableKey(int keyAscii);
    bool refuseKeyOfFullBox(int keyAscii);
    QValidator::State fitToLength(QString& input, int& pos);
    void tellCutAtLength();
    QString unstorableRefusal(const QString& text) const;
    void pasteNumber(const QString& pasted);
    QString pasteRefusal(const QString& pasted, QString* result, int* caret) const;
    QString UnformattedText() const;
    void StripPasted(bool (Nedo::*keep)(QChar) const);
    bool keepAlfaNumeric(QChar c) const;
    bool keepAlfa(QChar c) const;
    bool keepDecimal(QChar c) const;
    bool keepWhole(QChar c) const;
    void StripPastedNumber(bool decimals);
    void FormatNumberText();
    void ApplyDataFormat();
    void CompleteDate();
    bool FixDateYear();
    void DateFromDigits();
    QDate referenceDate() const;

    NedoTextBox* txtTextBox = nullptr;

    bool m_UseDataFormatForNumbers = true;
    bool m_AllowNegativeNumbers = false;
    bool m_RefusesUnstorableNumbers = true;
    QString m_RefusalCaption;
    QString m_TextOnEntry; // the text when the box last got the focus
    QString m_AcceptAsAlfa;
    bool m_AutoTab = false;
    int m_DataType = dtProperCase;
    bool m_SelTextOnGotFocus = true;
    QString m_DateDefault;
    bool m_KeepImpossibleDate = false;
    QString m_TypedDate;
    QString m_DataFormat;
    ui::BoxColours m_Colours;
    bool m_Loaded = false;
    bool m_Changed = false;
    QString m_FigureAsTyped; // null while the box holds what was typed
    bool m_PrintingFigure = false;
    bool m_Pasted = false;
    QString m_DateSeparator;

    // The box's own state as the host sees it.
    int m_Alignment = 0;
    int m_Appearance = 1;
    int m_BorderStyle = 1;
    int m_MaxLength = 0;
    QString m_TextBeforeEdit; // the box's text before the edit under way
    bool m_Writing = false; // the control or its host writes the text, not the clerk
    bool m_CutToTell = false;
    bool m_CaretPlaced = false; // the host placed the caret since the clerk's last key
    QPixmap m_MouseIcon;
    int m_MousePointer = 0;
    int m_OleDragMode = 0;
    int m_OleDropMode = 0;
    bool m_RightToLeft = false;
    QString m_PasswordChar;
    bool m_OwnEnabled = true;
    bool m_Reading = false; // readProperties applies values without reporting them
};
