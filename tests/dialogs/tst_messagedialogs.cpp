#include <QTest>
class tst_messagedialogs : public QObject { Q_OBJECT };
QTEST_MAIN(tst_messagedialogs)
#include "tst_messagedialogs.moc"
