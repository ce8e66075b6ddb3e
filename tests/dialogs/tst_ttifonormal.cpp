#include <QTest>
class tst_ttifonormal : public QObject { Q_OBJECT };
QTEST_MAIN(tst_ttifonormal)
#include "tst_ttifonormal.moc"
