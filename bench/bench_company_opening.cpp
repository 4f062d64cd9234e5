// company-opening: the opening of a season company (2,000 ledgers, 100,000 vouchers, the moulding
// of 150 pathers x 200 days), plain and keyed with an installation's key, as it is opened day by
// day (once opened before: its reserved ledgers made), each time by a new opening as the company
// window makes one; against the engine's quick check of the file alone, which the opening runs
// beside its reading before it writes. Every opening must stay under 1000 ms and find the file
// sound. The first opening of the new company (its reserved ledgers, items and vehicle made) is
// shown too.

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
    // The keyed opening against the check alone, in turns, each run checked.
    const bench::Side ours = [&](bench::Run& run) {
        pointAt(folder, keyed, key);
        CompanyOpening opening;
        bool opened = false;
        run.time([&] { opened = opening.OpenNeccessaryAccounts(); });
        if (!opened)
            run.fail(QStringLiteral("the keyed company did not open"));
    };
    const bench::Side reference = [&](bench::Run& run) {
        objADO->CloseConnection();
        bool sound = false;
        run.time([&] {
            db::Connection c;
            c.open(folder + keyed, key);
            sound = c.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
        });
        if (!sound)
            run.fail(QStringLiteral("the quick check found damage"));
    };
    const bench::Check noBox = [&](int) {
        return noBoxes.shown().isEmpty() ? QStringList() : QStringList { QStringLiteral("a message box was shown") };
    };
    return bench::compare(QStringLiteral("company-opening"), ours, reference, noBox, bench::Repeat { 5, 1.0, 10 });
}
