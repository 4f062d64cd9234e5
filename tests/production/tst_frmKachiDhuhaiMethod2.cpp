#include "tests/support/TestMain.h"
#include <QtTest>
class tst_frmKachiDhuhaiMethod2 : public QObject {
    Q_OBJECT
};
TEJORA_TEST(tst_frmKachiDhuhaiMethod2)
#include "tst_frmKachiDhuhaiMethod2.moc"
