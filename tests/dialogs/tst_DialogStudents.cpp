// The students dialog: the rows made from a class's accounts (name and node, port, student name), the sort
// state of the column clicks and the compare rule.
#include "TClassXml.h"

#include "core/TLanguage.h"
#include "dialogs/TDialogStudents.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using TClassXml::TAccount;

namespace {

QList<QStringList> Rows(const TDialogStudents &dialog)
{
    QList<QStringList> rows;
    for (int i = 0; i < dialog.ListViewStudents->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << dialog.ListViewStudents->topLevelItem(i)->text(c);
        rows << row;
    }
    return rows;
}

QStringList Column(const TDialogStudents &dialog, int c)
{
    QStringList texts;
    for (const QStringList &row : Rows(dialog))
        texts << row.at(c - 1);
    return texts;
}

const QString Domain = QLatin1String(QuenvarConstants::ServiceDomain);

bool ExpectGerman()
{
    return qEnvironmentVariableIntValue("STUDENTS_TEST_EXPECT_GERMAN") == 1;
}

QString TitleOf(const QString &code)
{
    return (ExpectGerman() ? QStringLiteral("Teilnehmer von ") : QStringLiteral("Students of class ")) + code;
}

} // namespace

class TestDialogStudents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TLanguage::InstallTranslator(); }

    void userNameSplit_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::newRow("blank before node") << "student01 (PC-07)"
                                           << "student01"
                                           << "PC-07";
        QTest::newRow("no blank keeps every letter") << "user(n1)"
                                                     << "user"
                                                     << "n1";
        QTest::newRow("two blanks") << "anna  (n2)"
                                    << "anna"
                                    << "n2";
        QTest::newRow("no node") << "student01"
                                 << "student01"
                                 << "";
        QTest::newRow("closing before opening") << "a)b(c"
                                                << "a)b(c"
                                                << "";
        QTest::newRow("only opening") << "abc (def"
                                      << "abc (def"
                                      << "";
        QTest::newRow("empty node") << "x ()"
                                    << "x"
                                    << "";
    }
    void userNameSplit()
    {
        QFETCH(QString, user);
        const TDialogStudents::TUserSplit split = TDialogStudents::SplitUserName(user);
        QTEST(split.Name, "name");
        QTEST(split.Node, "node");
    }

    void studentName_data()
    {
        QTest::addColumn<QString>("logon");
        QTest::addColumn<QString>("student");
        QTest::newRow("dot") << "max.mustermann@" + Domain << "Max Mustermann";
        QTest::newRow("dash and dot") << "anna-lena.schmidt@" + Domain << "Anna-Lena Schmidt";
        QTest::newRow("domain in capitals") << "max.mustermann@" + Domain.toUpper() << "Max Mustermann";
        QTest::newRow("trailing dot") << "max.@" + Domain << "Max ";
        QTest::newRow("umlaut") << "\u00fcrsula.\u00f6zdemir@" + Domain << "\u00dcrsula \u00d6zdemir";
        QTest::newRow("digit first") << "1st.user@" + Domain << "1st User";
        QTest::newRow("other domain unchanged") << "Max.Mustermann@other.example"
                                                << "Max.Mustermann@other.example";
        QTest::newRow("bare name unchanged") << "max.mustermann"
                                             << "max.mustermann";
        QTest::newRow("empty") << ""
                               << "";
    }
    void studentName()
    {
        QFETCH(QString, logon);
        QTEST(TDialogStudents::StudentName(logon, Domain), "student");
    }

    void rowsOfAClass()
    {
        // Document order differs from the sorted order; passwords, ports and logons follow their account.
        const QDomDocument doc = TClassXml::Document(TClassXml::ClassText({
            {"student02 (PC-08)", "pw2", "0", "anna-lena.schmidt@" + Domain},
            {"Student01 (PC-07)", "pw1", "3391", "max.mustermann@" + Domain},
            {"trainer", "pw3", QString(), "Someone@other.example"},
        }));
        tQuenuClass record(doc.documentElement());
        TDialogStudents dialog;
        dialog.QuenuClass = &record;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), TitleOf(QStringLiteral("QCA-101")));
        const QList<QStringList> expected{
            {"Student01", "pw1", "PC-07", "3391", "Max Mustermann"},
            {"student02", "pw2", "PC-08", "", "Anna-Lena Schmidt"},
            {"trainer", "pw3", "", "", "Someone@other.example"},
        };
        QCOMPARE(Rows(dialog), expected);
        // Shown again, the rows are not repeated.
        dialog.hide();
        dialog.show();
        QCOMPARE(Rows(dialog), expected);
        QCOMPARE(dialog.SortTag(), 1);
    }

    void classWithoutAccounts()
    {
        const QDomDocument doc = TClassXml::Document(TClassXml::ClassText({}));
        tQuenuClass record(doc.documentElement());
        TDialogStudents dialog;
        dialog.QuenuClass = &record;
        dialog.show();
        QCOMPARE(dialog.ListViewStudents->topLevelItemCount(), 0);
        QCOMPARE(dialog.windowTitle(), TitleOf(QStringLiteral("QCA-101")));
    }

    void sortingByEachColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("user") << 1 << QStringList{"a2", "B1", "c3"};
        QTest::newRow("password") << 2 << QStringList{"_x", "P9", "pz"};
        QTest::newRow("node") << 3 << QStringList{"", "n10", "n9"};
        QTest::newRow("port as number") << 4 << QStringList{"", "9", "10"};
        QTest::newRow("student") << 5 << QStringList{"Anna", "bert", "Carl"};
    }
    void sortingByEachColumn()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        // "_" (95) lies between the capitals and the small letters; letter case counts for a to z only.
        const QDomDocument doc = TClassXml::Document(TClassXml::ClassText({
            {"c3 (n9)", "pz", "10", "Carl"},
            {"a2", "P9", "0", "Anna"},
            {"B1 (n10)", "_x", "9", "bert"},
        }));
        tQuenuClass record(doc.documentElement());
        TDialogStudents dialog;
        dialog.QuenuClass = &record;
        dialog.show();
        QHeaderView *header = dialog.ListViewStudents->header();
        if (column != 1) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column - 1) + 5, header->height() / 2));
            QCOMPARE(dialog.SortTag(), column);
            QCOMPARE(Column(dialog, column), ascending);
        } else {
            QCOMPARE(Column(dialog, 1), ascending);
        }
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column - 1) + 5, header->height() / 2));
        QCOMPARE(dialog.SortTag(), -column);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(Column(dialog, column), descending);
    }

    void clickSequence()
    {
        TDialogStudents dialog;
        dialog.ListViewStudentsColumnClick(2);
        dialog.ListViewStudentsColumnClick(2);
        QCOMPARE(dialog.SortTag(), -2);
        dialog.ListViewStudentsColumnClick(5);
        QCOMPARE(dialog.SortTag(), 5);
        dialog.ListViewStudentsColumnClick(5);
        dialog.ListViewStudentsColumnClick(5);
        QCOMPARE(dialog.SortTag(), 5);
    }

    void compareRule_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("order");
        const QStringList x{"abc", "p", "n", "10", "s"};
        const QStringList y{"ABD", "P", "n", "9", "s"};
        QTest::newRow("case ignored, a-z") << x << y << 1 << -1;
        QTest::newRow("descending") << x << y << -1 << 1;
        QTest::newRow("equal ignoring case") << x << y << 2 << 0;
        QTest::newRow("port 10 after 9") << x << y << 4 << 1;
        QTest::newRow("tag out of range") << x << y << 7 << 0;
        QTest::newRow("short row") << QStringList{"a"} << y << 3 << 0;
        QTest::newRow("umlaut by code") << QStringList{"\u00e4"} << QStringList{"\u00c4"} << 1 << 1;
    }
    void compareRule()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(int, tag);
        const int order = TDialogStudents::ListViewStudentsCompare(a, b, tag);
        QTEST(order < 0 ? -1 : (order > 0 ? 1 : 0), "order");
    }

    void layoutAndCaptions()
    {
        TDialogStudents dialog;
        QCOMPARE(dialog.size(), QSize(750, 677));
        QCOMPARE(dialog.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(dialog.font().pixelSize(), 16);
        const QList<int> widths{125, 100, 100, 75, 325};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(dialog.ListViewStudents->columnWidth(c), widths.at(c));
        QCOMPARE(dialog.ButtonOK->geometry(), QRect(275, 9, 200, 35));
        QCOMPARE(dialog.PanelButtons->height(), 52);
        QVERIFY(dialog.ButtonOK->isDefault());
        const bool german = ExpectGerman();
        QCOMPARE(TLanguage::IsGerman(), german);
        QTreeWidgetItem *header = dialog.ListViewStudents->headerItem();
        const QStringList captions = german ? QStringList{"Benutzername", "Kennwort", "Node", "Port", "Name"}
                                            : QStringList{"Username", "Password", "Node", "Port", "Student"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(header->text(c), captions.at(c));
        QCOMPARE(dialog.ButtonOK->text(), german ? QStringLiteral("Schlie\u00dfen") : QStringLiteral("Close"));
        QCOMPARE(dialog.windowTitle(), german ? QStringLiteral("Teilnehmer:") : QStringLiteral("Students"));
        const QDomDocument doc = TClassXml::Document(TClassXml::ClassText({}));
        tQuenuClass record(doc.documentElement());
        dialog.QuenuClass = &record;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), TitleOf(QStringLiteral("QCA-101")));
        QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(TDialogStudents::ResultOk));
    }
};

QTEST_MAIN(TestDialogStudents)
#include "tst_DialogStudents.moc"
