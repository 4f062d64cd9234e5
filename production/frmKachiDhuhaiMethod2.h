#pragma once
// The date-wise carrying entry ("Kachi Bharai"): every carrying of one day in one grid, the
// pawa lines laid that day, and per carrier and location the kat taken and the pay of the
// carrier and his agent ("Carrier Summary"), saved as a whole.
//
// The carrier's pay of a day lives in the summary (production/CarrierSummary.h): every carrying
// this form writes is stored with no kat and no carrier amount of its own. A carrying entered one
// at a time (with its own kat and carrier amount) gives both up to the summary when its day is
// saved here, so its carrier is paid once, by the summary. The save brings the summary to the
// carryings it writes: a line keeps its kat, rates, agent and remark, a carrier and location
// without a line get one, a line without carryings goes.

#include "core/DayEntryForm.h"
#include "production/CarrierSummary.h"

#include <QHash>
#include <QPair>

class FlexGrid;
class Nedo;
class Pikro;
class QLabel;
class clsGridInputs;

class frmKachiDhuhaiMethod2 : public DayEntryForm {
    Q_OBJECT
public:
    // Columns of the carrying grid.
    enum {
        cVno,
        cDate,
        cCarrier,
        cLocation,
        cPather,
        cBriks,
        cTiles,
        cKharabaBriks,
        cKharabaTiles,
        cTotalBriks,
        cTotalTiles,
        cUnloadedAt,
        cDRate,
        cDRatePer,
        cBrikDAmount,
        cTileDAmount,
        cTotalDAmount,
        cBrikPRate,
        cBrikPRatePer,
        cTilePRate,
        cTilePRatePer,
        cBrikPAmount,
        cTilePAmount,
        cTotalPAmount,
        cBrikKatRate,
        cBrikKatQty,
        cTileKatRate,
        cTileKatQty,
        cAgentRate,
        cAgentPer,
        cAgentAmount,
        cRemarks,
        cCount
    };
    // Columns of the kat grid.
    enum {
        kCarrier,
        kLocation,
        kBricks,
        kTiles,
        kTotal,
        kKatPer,
        kKatQty,
        kNetQty,
        kDRate,
        kDRatePer,
        kCarrierAmt,
        kAgentRate,
        kAgentPer,
        kAgentAmt,
        kRemarks,
        kAgentName, // the agent the line pays, hidden
        kCount
    };
    // Columns of the pawa grid.
    enum { pSrNo, pGherNo, pPawaType, pQty, pChappa, pRemarks, pCount };

    explicit frmKachiDhuhaiMethod2(QWidget* parent = nullptr);
    ~frmKachiDhuhaiMethod2() override;

    FlexGrid* fGrid_DSFOE = nullptr;
    FlexGrid* fGrid_Pawa_DSFOE = nullptr;
    FlexGrid* fGrid_Kat_DSFOE = nullptr;
    clsGridInputs* GI = nullptr;
    clsGridInputs* GI_Pawa = nullptr;
    clsGridInputs* GI_Kat = nullptr;
    QLabel* lblPawa = nullptr;
    QLabel* lblKat = nullptr;
    // In-cell editors.
    Pikro* strCarrierName = nullptr;
    Pikro* strLocationName = nullptr;
    Pikro* strPatherName = nullptr;
    Pikro* strRawStorageLocationID = nullptr;
    Pikro* strPawaType_DSFOE = nullptr;
    Nedo* numNumbers = nullptr;
    Nedo* numBrickQty_DSFOE = nullptr;
    Nedo* numKatPer = nullptr;
    Nedo* numKatQty = nullptr;
    Nedo* nedoGrdStr_DSFOE = nullptr;
    Nedo* strRemarks_DSFOE = nullptr;
    Nedo* strCarrRemarks_DSFOE = nullptr;

    // The day's working values, as text.
    QString numKatRateBriks;
    QString numKatRateTiles;
    QString numTotalBriksB4Kat;
    QString numTotalTilesB4Kat;
    QString numBrikKatQty;
    QString numTileKatQty;
    QString numTotalBriks;
    QString numTotalTiles;

    // Voucher numbers of stored carryings removed with the Delete key since the day was loaded.
    const QList<double>& deletedVouchers() const { return m_deletedVouchers; }

    void FormatEntryGrid();
    void RebuildKatGrid();
    void ShowDayTotals();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void GI_OnHotKey(bool& Delete, bool& Insert, int& HotKey);
    void GI_Kat_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Pawa_AddText(int& Row, int& Col, QString& Text, bool& Cancel);

protected:
    void FillLookupLists() override;
    void activated() override;
    bool loadDay(const QDate& day) override;
    void clearDay() override;
    QList<DayLines> dayLines() override;
    QList<QVariantList> storedDay(const QDate& day) const override;
    bool validateDay() override;
    bool rewritesStored() const override;
    bool removesStored() const override;
    void writeDay(const QDate& day) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rate {
        double rate = 0;
        double perItems = 0;
    };

    void buildUi();
    void applyWidths(FlexGrid* grid);
    const Rate* rateOf(const QString& carrier, const QString& location) const;
    QString cell(int r, int c) const;
    double value(int r, int c) const;
    void setCell(int r, int c, const QString& text);
    bool carryingLineEmpty(int r) const;
    int carryingLineGap(int r) const;
    // A kat line from carrying row r, or the row added to line (same carrier and location); its
    // kat and amounts are left to be worked out.
    void addToKatLine(CarrierLine& line, int r, bool first) const;
    // The lines of the carrying rows given, one per carrier and location, in the rows' order.
    QList<CarrierLine> katLinesOf(const QList<int>& rows) const;
    void showKatLine(int r, const CarrierLine& line);
    // The kat grid's lines at the rows given.
    QList<CarrierLine> shownKatLines(const QList<int>& rows) const;
    QList<CarrierLine> katLinesToSave() const;

    void strPatherName_KeyPress(int& KeyAscii);
    void carrierOrLocation_KeyDown(int& KeyCode, bool rebuild);
    void strRawStorageLocationID_KeyDown(int& KeyCode);
    void strPawaType_KeyDown(int& KeyCode);
    void strCarrRemarks_KeyDown(int& KeyCode);
    void numNumbers_GotFocus();
    void nedoGrdStr_GotFocus();
    void numKatQty_GotFocus();

    QHash<QPair<QString, QString>, Rate> m_rates;
    QHash<QString, QString> m_agents; // carrier (lower case) -> his agent now
    QList<double> m_deletedVouchers;
    bool m_patherTyped = true; // the pather column has its editor (a stock location takes it away)
    int m_storedDetailLines = 0; // pawa and kat lines stored for the loaded day
};
