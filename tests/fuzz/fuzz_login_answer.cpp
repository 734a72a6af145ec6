// The login answer from text to records: the check before parsing, the parse, each class record with its rules
// and card texts, the comma text of the version element and the log's answer tree.
#include "TFuzzTarget.h"

#include "cloud/TClassFilter.h"
#include "cloud/TCloudLogin.h"
#include "core/TEventLog.h"
#include "model/CommaText.h"
#include "model/TClassCard.h"
#include "model/tQuenuClass.h"

#include <QCoreApplication>
#include <QDomDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!TCloudLogin::AnswerRefusal(content).isEmpty())
        return 0;
    QDomDocument document;
    if (!document.setContent(content, true))
        return 0;
    const QList<TLogTreeItem> tree = TEventLog::BuildAnswerTree(document.childNodes());
    FUZZ_CHECK(tree.size() <= document.childNodes().count());
    const QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == QLatin1String("CloudApplicationMinVersion")) {
            const QString text = child.text();
            for (const char16_t *name : {u"Duration", u"GatewayIntern", u"ConnectHTML5Url", u"MinVersion"})
                GetCommaTextValue(QStringView(name), text);
            continue;
        }
        if (child.localName() != QLatin1String("UpcomingClasses"))
            continue;
        for (QDomElement element = child.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            try {
                tQuenuClass record(element);
                IsClassListed(record, 45000.5, 14);
                record.CanConnect();
                record.IsTrainer();
                record.IsNow();
                record.ShowCourseEvaluation();
                record.RDPServer();
                record.RDPGateway();
                record.SortKey();
                for (int i = 0; i < record.SystemUsers().size(); ++i) {
                    record.RDPSystemUser(i);
                    record.RDPSystemPassword(i);
                    record.RDPPortByUserIndex(i);
                }
                TClassCard::Content(record);
            } catch (const std::exception &) {
                // Invalid data is reported as such; only crashes and sanitizer reports are faults.
            }
        }
    }
    return 0;
}
