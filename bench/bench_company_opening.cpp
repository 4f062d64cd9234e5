// company-opening: the opening of a season company (2,000 ledgers, 100,000 vouchers, the moulding
// of 150 pathers x 200 days), plain and keyed with an installation's key, as it is opened day by
// day (once opened before: its reserved ledgers made), each time by a new opening as the company
// window makes one; against the engine's quick check of the file alone, which the opening runs
// beside its reading before it writes. Every opening must stay under 1000 ms and find the file
// sound. The first opening of the new company (its reserved ledgers, items and vehicle made) is
// shown too.

#include "accounts/mdlAccount.h"
#include "app/CompanyOpening.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestScript.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cstdio>

namespace {

const QString key = QStringLiteral("bench key");

struct Figures {
    double median = 0;
    double slowest = 0;
    double check = 1e300;
    double megabytes = 0;
    bool opened = true;
    bool sound = true;
};

// The balance buffer an opening left against a fresh build: the first difference, or nothing.
QString bufferFault()
{
    auto fresh = BuildBalanceBuffer();
    if (!rstBFR_TB || fresh->recordCount() != rstBFR_TB->recordCount())
        return QStringLiteral("the balance buffer has %1 rows, a fresh build %2")
            .arg(rstBFR_TB ? rstBFR_TB->recordCount() : -1)
            .arg(fresh->recordCount());
    for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
        const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name))
            return name + QStringLiteral(" missing from the balance buffer");
        for (const char* field : { "ClosingBalance", "NewCbal" })
            if (rstBFR_TB->value(QLatin1String(field)).toString() != fresh->value(QLatin1String(field)).toString())
                return QStringLiteral("%1: %2 %3, a fresh build %4")
                    .arg(name, QLatin1String(field), rstBFR_TB->value(QLatin1String(field)).toString(),
                        fresh->value(QLatin1String(field)).toString());
    }
    return {};
}

void pointAt(const QString& folder, const QString& name, const QString& password)
{
    objADO->CloseConnection();
    objADO->DBPath = folder;
    objADO->DBName = name;
    objADO->DbPassword = password;
}

// Five openings of folder + name, each by a new opening; then the check alone on its own connection.
Figures measure(const QString& folder, const QString& name, const QString& password)
{
    Figures f;
    pointAt(folder, name, password);
    f.megabytes = QFileInfo(folder + name).size() / 1048576.0;
    QList<double> times;
    for (int i = 0; i < 5; ++i) {
        objADO->CloseConnection();
        CompanyOpening opening;
        times << bench::timeMs([&] { f.opened = opening.OpenNeccessaryAccounts() && f.opened; });
    }
    f.median = bench::median(times);
    f.slowest = *std::max_element(times.begin(), times.end());
    for (int i = 0; i < 3; ++i)
        f.check = std::min(f.check, bench::timeMs([&] {
            db::Connection c;
            c.open(folder + name, password);
            f.sound = c.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok") && f.sound;
        }));
    return f;
}

}

TEJORA_BENCH(company_opening, "company-opening",
    "the opening of a season company, plain and keyed, with its quick check vs the check alone")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("season"), bench::season::fill);
    ui::TestScript noBoxes;
    pointAt(folder, QStringLiteral("Data.mdb"), QString());
    double firstEver = 0;
    {
        CompanyOpening opening;
        firstEver = bench::timeMs([&] { opening.OpenNeccessaryAccounts(); });
    }
    objADO->CloseConnection();
    // The company as a keyed installation keeps it.
    const QString keyed = QStringLiteral("Keyed.mdb");
    QFile::remove(folder + keyed);
    {
        db::Connection made;
        made.create(folder + keyed, key);
        made.close();
        db::Connection plain;
        plain.open(folder + QStringLiteral("Data.mdb"));
        const int version = plain.scalar(QStringLiteral("PRAGMA main.user_version")).toInt();
        const int application = plain.scalar(QStringLiteral("PRAGMA main.application_id")).toInt();
        plain.execute(QStringLiteral("ATTACH DATABASE ? AS keyed KEY 'bench key'"), { folder + keyed });
        plain.scalar(QStringLiteral("SELECT sqlcipher_export('keyed')"));
        plain.execute(QStringLiteral("PRAGMA keyed.user_version = %1").arg(version));
        plain.execute(QStringLiteral("PRAGMA keyed.application_id = %1").arg(application));
        plain.execute(QStringLiteral("DETACH DATABASE keyed"));
    }
    const Figures plain = measure(folder, QStringLiteral("Data.mdb"), QString());
    const Figures enc = measure(folder, keyed, key);
    std::printf("company-opening: the first opening of the new company %.1f ms\n", firstEver);
    for (const auto& [name, f] : { std::pair { "plain", plain }, std::pair { "keyed", enc } })
        std::printf("company-opening: %s %.1f MB: opening median %.1f ms, slowest %.1f ms; the quick check alone "
                    "%.1f ms (target under 1000 ms)\n",
            name, f.megabytes, f.median, f.slowest, f.check);
    if (!plain.opened || !enc.opened || !plain.sound || !enc.sound || !noBoxes.shown().isEmpty()) {
        std::printf("company-opening: FAILED, an opening failed or a check found damage\n");
        return 1;
    }
    if (std::max(plain.median, enc.median) > 1000) {
        std::printf("company-opening: FAILED, an opening took more than 1000 ms\n");
        return 1;
    }
    // Each opening against the check alone, in turns, each run checked: the opening left no
    // message and a balance buffer equal to a fresh build.
    const auto sides = [&](const QString& name, const QString& password) {
        const bench::Side ours = [&, name, password](bench::Run& run) {
            pointAt(folder, name, password);
            CompanyOpening opening;
            bool opened = false;
            run.time([&] { opened = opening.OpenNeccessaryAccounts(); });
            if (!opened)
                run.fail(QStringLiteral("the company did not open"));
            else if (const QString fault = bufferFault(); !fault.isEmpty())
                run.fail(fault);
        };
        const bench::Side reference = [&, name, password](bench::Run& run) {
            objADO->CloseConnection();
            bool sound = false;
            run.time([&] {
                db::Connection c;
                c.open(folder + name, password);
                sound = c.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
            });
            if (!sound)
                run.fail(QStringLiteral("the quick check found damage"));
        };
        return std::pair { ours, reference };
    };
    const bench::Check noBox = [&](int) {
        return noBoxes.shown().isEmpty() ? QStringList() : QStringList { QStringLiteral("a message box was shown") };
    };
    const auto [plainOurs, plainReference] = sides(QStringLiteral("Data.mdb"), QString());
    if (const int rc = bench::compare(
            QStringLiteral("company-opening plain"), plainOurs, plainReference, noBox, bench::Repeat { 5, 1.0, 10 }))
        return rc;
    std::printf("company-opening plain: target under 3\n");
    const auto [keyedOurs, keyedReference] = sides(keyed, key);
    const int rc = bench::compare(
        QStringLiteral("company-opening keyed"), keyedOurs, keyedReference, noBox, bench::Repeat { 5, 1.0, 10 });
    std::printf("company-opening keyed: target under 2\n");
    return rc;
}
