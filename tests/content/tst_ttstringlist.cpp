// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "exceptions.h"
#include "ttintlist.h"
#include "ttstringlist.h"

#include <QLocale>
#include <QTest>

namespace {

// Counts how often objects of this kind are freed.
class Tracked : public QObject
{
public:
    // The counter belongs to the caller and has to outlive the object, since the destructor still
    // writes to it.
    explicit Tracked(int *freed)
        : m_freed(freed)
    {
    }
    ~Tracked() override { ++*m_freed; }

private:
    int *m_freed;
};

QStringList lines(const TStringList &list)
{
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

// Orders lines by their length, to show that the order can be replaced.
class ByLength : public TTStringList
{
public:
    ByLength()
        : TTStringList(false)
    {
    }
    // The arguments are positions in the list, not texts, so the lines are fetched anew for each
    // comparison. Only the sign of the result counts; lines of equal length give 0.
    int CompareLines(int a, int b) const override { return int(Strings(a).size() - Strings(b).size()); }
};

} // namespace

// Checks the list classes on their own: splitting and joining text, taking values out of lines,
// sorting, freeing objects, notifying and reporting bad indices. Each test builds its own list.
// The default locale is the one shared state, and the sorting test that changes it sets it back at
// its end.
class tst_TTStringList : public QObject
{
    Q_OBJECT

private slots:
    void valueAt_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("unescape");
        QTest::addColumn<QString>("value");

        QTest::newRow("no equals") << "remark" << false << "";
        QTest::newRow("after the first equals") << "x=a=b" << false << "a=b";
        QTest::newRow("first equals escaped") << "k\\=x=v" << false << "v";
        QTest::newRow("escapes kept") << "k=a\\;b" << false << "a\\;b";
        QTest::newRow("escapes removed") << "k=a\\;b\\\\" << true << "a;b\\";
        QTest::newRow("empty value") << "k=" << true << "";
    }

    void valueAt()
    {
        QFETCH(QString, line);
        QFETCH(bool, unescape);
        QFETCH(QString, value);
        TTStringList list(unescape);
        list.Add(line);
        QCOMPARE(list.ValueAt(0), value);
    }

    // The message has to name the index that was asked for. A negative index is refused in the
    // same way as one past the end.
    void valueAtOutOfRange()
    {
        TTStringList list(false);
        list.Add(QStringLiteral("a=b"));
        try {
            list.ValueAt(3);
            QFAIL("no exception");
        } catch (const EListError &e) {
            QCOMPARE(e.Message(), QStringLiteral("List index out of bounds (3)"));
        }
        QVERIFY_THROWS_EXCEPTION(EListError, list.ValueAt(-1));
    }

    // CR LF is one break, but LF CR is two and leaves an empty line between. Joining writes CR LF
    // after every line, so the text may differ from the one that was set.
    void textSplitsAndJoins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("joined");

        QTest::newRow("mixed breaks") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"} << "a\r\nb\r\nc\r\nd\r\n";
        QTest::newRow("a break at the end adds no line") << "a\n" << QStringList{"a"} << "a\r\n";
        QTest::newRow("blank lines count") << "\n\nx" << QStringList{"", "", "x"} << "\r\n\r\nx\r\n";
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n";
        QTest::newRow("lines are not trimmed") << "  a = b  " << QStringList{"  a = b  "} << "  a = b  \r\n";
        QTest::newRow("empty") << "" << QStringList{} << "";
    }

    void textSplitsAndJoins()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QString, joined);
        TStringList list;
        list.SetText(text);
        // The fetched variable lines hides the helper of that name, so the helper needs the
        // leading colons.
        QCOMPARE(::lines(list), lines);
        QCOMPARE(list.Text(), joined);
    }

    void sortIgnoresCaseInTheUsersLanguage()
    {
        // Sorting follows the default locale. By plain character codes Čaj would come after gama;
        // in Czech it belongs between beta and delta.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        TTStringList list(false);
        for (const char *s : {"beta", "Alfa", "gama", "ALFA", "Čaj", "delta"})
            list.Add(QString::fromUtf8(s));
        int changes = 0;
        // Set only after the lines were added, so that just the changes made by sorting are
        // counted.
        list.OnChange = [&] { ++changes; };
        list.Sort();
        // Alfa and ALFA are equal when case is ignored, so either may come first. Lower case makes
        // the check accept both orders.
        QCOMPARE(lines(list).mid(0, 2).join(u',').toLower(), QStringLiteral("alfa,alfa"));
        QCOMPARE(lines(list).mid(2), (QStringList{"beta", QString::fromUtf8("Čaj"), "delta", "gama"}));
        QVERIFY(changes >= 1);
        QLocale::setDefault(QLocale::c());
    }

    void sortChangesNothing_data()
    {
        QTest::addColumn<bool>("sortedMode");
        QTest::addColumn<QStringList>("input");
        QTest::newRow("one line") << false << QStringList{"b"};
        QTest::newRow("sorted mode keeps itself in order") << true << QStringList{"c", "a", "b"};
    }

    void sortChangesNothing()
    {
        QFETCH(bool, sortedMode);
        QFETCH(QStringList, input);
        TTStringList list(false);
        for (const QString &s : input)
            list.Add(s);
        list.SetSorted(sortedMode);
        // Taken after sorted mode was switched on, which has already ordered the lines. Sort()
        // then has nothing to move and must not notify.
        const QStringList before = lines(list);
        int changes = 0;
        list.OnChange = [&] { ++changes; };
        list.Sort();
        QCOMPARE(lines(list), before);
        QCOMPARE(changes, 0);
        if (sortedMode) {
            // In sorted mode Add picks the place itself: a, b, B0, c.
            list.Add(QStringLiteral("B0"));
            QCOMPARE(list.Strings(2), QStringLiteral("B0"));
        }
    }

    void quickSortCanBeReplaced()
    {
        ByLength list;
        for (const char *s : {"ccc", "a", "dddd", "bb", "eeeee", "f"})
            list.Add(QString::fromLatin1(s));
        list.Sort();
        // Only the lengths are compared, because "a" and "f" tie and their order is not fixed.
        QStringList sizes;
        for (const QString &s : lines(list))
            sizes.append(QString::number(s.size()));
        QCOMPARE(sizes.join(u','), QStringLiteral("1,1,2,3,4,5"));
    }

    void ownsObjectsFreesEachOnce()
    {
        int freed = 0;
        {
            TTStringList list(false);
            list.SetOwnsObjects(true);
            list.AddObject(QStringLiteral("a"), new Tracked(&freed));
            list.AddObject(QStringLiteral("b"), new Tracked(&freed));
            list.Add(QStringLiteral("no object"));
            list.AddObject(QStringLiteral("c"), new Tracked(&freed));
        }
        QCOMPARE(freed, 3);
        {
            TTStringList list(false);
            // Declared after the list and so destroyed before it. The list does not own its
            // objects here and must leave the pointer alone when it goes.
            Tracked kept(&freed);
            list.AddObject(QStringLiteral("a"), &kept);
        }
        QCOMPARE(freed, 4); // only the stack object itself, not by the list
    }

    void updateBatchesNotifyOnce()
    {
        TStringList list;
        int changing = 0;
        int changed = 0;
        list.OnChanging = [&] { ++changing; };
        list.OnChange = [&] { ++changed; };
        // Between BeginUpdate and EndUpdate the three changes are gathered into one OnChanging and
        // one OnChange. Afterwards a single Add notifies at once again, which brings the count to
        // 2.
        list.BeginUpdate();
        list.Add(QStringLiteral("a"));
        list.Add(QStringLiteral("b"));
        list.Delete(0);
        list.EndUpdate();
        QCOMPARE(changing, 1);
        QCOMPARE(changed, 1);
        list.Add(QStringLiteral("c"));
        QCOMPARE(changed, 2);
    }

    // On an empty list even index 0 is out of range, and inserting at 2 would leave a gap.
    // TTIntList reports bad indices with the same exception.
    void listErrors()
    {
        TStringList list;
        QVERIFY_THROWS_EXCEPTION(EListError, list.Strings(0));
        QVERIFY_THROWS_EXCEPTION(EListError, list.Insert(2, QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(EListError, list.Exchange(0, 1));
        TTIntList ints;
        QCOMPARE(ints.Add(7), 0);
        QCOMPARE(ints.Items(0), 7);
        QVERIFY_THROWS_EXCEPTION(EListError, ints.Items(1));
    }

    // Accented letters are matched without case too, and a text that is not in the list gives -1.
    void indexOfIgnoresCase()
    {
        TStringList list;
        list.Add(QStringLiteral("alfa"));
        list.Add(QString::fromUtf8("KÓD"));
        QCOMPARE(list.IndexOf(QString::fromUtf8("kód")), 1);
        QCOMPARE(list.IndexOf(QStringLiteral("beta")), -1);
    }
};

QTEST_GUILESS_MAIN(tst_TTStringList)
#include "tst_ttstringlist.moc"
