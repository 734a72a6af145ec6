#include "dialogs/TDialogStudents.h"

#include "core/TLanguage.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QHeaderView>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <vector>

Q_LOGGING_CATEGORY(lcStudents, "quenvar.dialogs.students")

namespace {

constexpr int PortColumn = 4;

// Letter case ignored for a to z only, everything else by character code, whatever the locale.
int CompareText(const QString &a, const QString &b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Ports compare as numbers, so 9 comes before 10; an empty port comes first.
int ComparePort(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const qlonglong x = a.toLongLong(&okA);
    const qlonglong y = b.toLongLong(&okB);
    if (okA && okB)
        return x == y ? 0 : (x < y ? -1 : 1);
    if (okA != okB)
        return okA ? 1 : -1;
    return CompareText(a, b);
}

QString UpperAt(QString text, qsizetype i)
{
    if (i >= 0 && i < text.size())
        text[i] = text.at(i).toUpper();
    return text;
}

} // namespace

TDialogStudents::TDialogStudents(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogStudents"));
    setWindowTitle(QStringLiteral("Students"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    setFixedSize(750, 677);

    ListViewStudents = new QTreeWidget(this);
    ListViewStudents->setObjectName(QStringLiteral("ListViewStudents"));
    ListViewStudents->setColumnCount(5);
    ListViewStudents->setRootIsDecorated(false);
    ListViewStudents->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewStudents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewStudents->setSortingEnabled(false);
    ListViewStudents->header()->setSectionsClickable(true);
    ListViewStudents->header()->setSortIndicatorShown(false);
    ListViewStudents->header()->setStretchLastSection(false);
    const int widths[5] = {125, 100, 100, 75, 325};
    for (int i = 0; i < 5; ++i)
        ListViewStudents->setColumnWidth(i, widths[i]);
    connect(ListViewStudents->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { ListViewStudentsColumnClick(section + 1); });

    PanelButtons = new QWidget(this);
    PanelButtons->setObjectName(QStringLiteral("PanelButtons"));
    PanelButtons->setFixedHeight(52);
    ButtonOK = new QPushButton(PanelButtons);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(275, 9, 200, 35);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(ResultOk); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListViewStudents, 1);
    layout->addWidget(PanelButtons);

    FormCreate();
}

void TDialogStudents::FormCreate()
{
    // The English captions are the designed ones; the translation holds the German ones.
    ListViewStudents->setHeaderLabels({tr("Username"), tr("Password"), tr("Node"), tr("Port"), tr("Student")});
    ButtonOK->setText(tr("Close"));
    if (TLanguage::IsGerman())
        setWindowTitle(QStringLiteral("Teilnehmer:"));
}

void TDialogStudents::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TDialogStudents::FormActivate()
{
    const QString code = QuenuClass ? QuenuClass->ValueAsString(QStringLiteral("Code")) : QString();
    setWindowTitle(TLanguage::Pick(QStringLiteral("Students of class "), QStringLiteral("Teilnehmer von ")) + code);
    // Filled afresh at each showing, so showing the dialog again does not repeat the rows.
    ListViewStudents->clear();
    FillRows();
    SortRows();
}

TDialogStudents::TUserSplit TDialogStudents::SplitUserName(const QString &u)
{
    const qsizetype p = u.indexOf(QLatin1Char('('));
    const qsizetype q = u.indexOf(QLatin1Char(')'));
    if (p < 0 || q < 0 || p >= q)
        return {u, QString()};
    // The text before "(" without the blanks that separate it, however many there are.
    QString name = u.left(p);
    while (!name.isEmpty() && name.back() == QLatin1Char(' '))
        name.chop(1);
    return {name, u.mid(p + 1, q - p - 1)};
}

QString TDialogStudents::StudentName(const QString &logonName, const QString &userDomain)
{
    const qsizetype at = logonName.toLower().indexOf(QLatin1Char('@') + userDomain.toLower());
    if (at < 0)
        return logonName;
    QString name = logonName.left(at);
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('.')) {
            name[i] = QLatin1Char(' ');
            name = UpperAt(name, i + 1);
        }
    }
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        name = UpperAt(name, dash + 1);
    return UpperAt(name, 0);
}

void TDialogStudents::FillRows()
{
    if (!QuenuClass)
        return;
    const QString domain = QLatin1String(QuenvarConstants::ServiceDomain);
    const QStringList &users = QuenuClass->SystemUsers();
    for (int i = 0; i < users.size(); ++i) {
        auto *row = new QTreeWidgetItem(ListViewStudents);
        // A row that fails keeps what it has; the next row is filled all the same.
        try {
            const int k = QuenuClass->SystemUserPosition(i);
            const TUserSplit split = SplitUserName(users.at(i));
            row->setText(0, split.Name);
            row->setText(2, split.Node);
            row->setText(1, QuenuClass->SystemPasswords().at(k));
            const QString port = QuenuClass->SystemPorts().at(k);
            row->setText(3, port == QLatin1String("0") ? QString() : port);
            row->setText(4, StudentName(QuenuClass->SystemLogins().at(k), domain));
        } catch (const std::exception &e) {
            qCWarning(lcStudents) << "row" << i << "of the students list left incomplete:" << e.what();
        }
    }
}

int TDialogStudents::ListViewStudentsCompare(const QStringList &row1, const QStringList &row2, int tag)
{
    const int k = std::abs(tag);
    if (k < 1 || k > row1.size() || k > row2.size())
        return 0;
    const QString &a = row1.at(k - 1);
    const QString &b = row2.at(k - 1);
    const int order = k == PortColumn ? ComparePort(a, b) : CompareText(a, b);
    return tag > 0 ? order : -order;
}

void TDialogStudents::ListViewStudentsColumnClick(int c)
{
    fSortTag = fSortTag == c ? -c : c;
    SortRows();
}

void TDialogStudents::SortRows()
{
    // The rows' texts are read once; the compare rule then works on them.
    struct TRow
    {
        QStringList Texts;
        QTreeWidgetItem *Item;
    };
    const QList<QTreeWidgetItem *> taken = ListViewStudents->invisibleRootItem()->takeChildren();
    std::vector<TRow> rows;
    rows.reserve(size_t(taken.size()));
    for (QTreeWidgetItem *item : taken) {
        QStringList texts;
        for (int c = 0; c < 5; ++c)
            texts.append(item->text(c));
        rows.push_back({texts, item});
    }
    const int tag = fSortTag;
    std::stable_sort(rows.begin(), rows.end(), [tag](const TRow &a, const TRow &b) {
        return ListViewStudentsCompare(a.Texts, b.Texts, tag) < 0;
    });
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.size()));
    for (const TRow &row : rows)
        items.append(row.Item);
    ListViewStudents->addTopLevelItems(items);
}
