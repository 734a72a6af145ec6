#pragma once

#include "model/TButtonRect.h"
#include "model/TOwnerDrawState.h"
#include "platform/TDateTimeValue.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class TClassImages;
class TClassListBox;
struct TCardListLook;

// One class of the logged-in user, read from its "CloudAppClassDto" element of the login answer. Every value
// is read afresh at each question: the class's "ClientSettings" item of a name wins, then a settings value of
// that name, then the element. Only the remote accounts are read once, at construction. The document that
// holds the element must outlive the record.
//
// Lookups never fail towards the caller, except where a settings value of another kind than text is met by
// GetSettingValueAsString/-Integer/-Bool, ValueAsBool (when it falls back to the setting), RDPGateway and
// ShowCourseEvaluation: those throw ESettingsError (app/SettingsStore.h).
class tQuenuClass
{
public:
    // CreateFromXML: keeps the element and loads the accounts.
    explicit tQuenuClass(const QDomElement &aXMLNode);
    static std::unique_ptr<tQuenuClass> CreateFromXML(const QDomElement &aXMLNode)
    {
        return std::make_unique<tQuenuClass>(aXMLNode);
    }
    ~tQuenuClass();
    tQuenuClass(const tQuenuClass &) = delete;
    tQuenuClass &operator=(const tQuenuClass &) = delete;

    const QDomElement &XMLNode() const { return fXMLNode; }

    // The accounts. SystemUsers is sorted by name (letter case ignored); SystemUserPosition(i) is the position
    // of entry i's account in the other three lists, which keep document order.
    const QStringList &SystemUsers() const { return fSystemUsers; }
    int SystemUserPosition(int aIndex) const { return fSystemUserPositions.at(aIndex); }
    const QStringList &SystemPasswords() const { return fSystemPasswords; }
    const QStringList &SystemPorts() const { return fSystemPorts; }
    const QStringList &SystemLogins() const { return fSystemLogins; }
    // True when at least one account has a port greater than 0.
    bool DenyConnectOnly() const { return fDenyConnectOnly; }

    bool AlwaysConnect() const { return fAlwaysConnect; }
    void SetAlwaysConnect(bool aValue) { fAlwaysConnect = aValue; }
    const QString &AppUserName() const { return fAppUserName; }
    void SetAppUserName(const QString &aValue) { fAppUserName = aValue; }
    const QString &AppLoginName() const { return fAppLoginName; }
    void SetAppLoginName(const QString &aValue) { fAppLoginName = aValue; }
    const QString &FeedbackData() const { return fFeedBackData; }
    void SetFeedbackData(const QString &aValue) { fFeedBackData = aValue; }

    // Where the card last drew its buttons, in the coordinates it was drawn in.
    TButtonRect Button1Rect() const { return fButton1Rect; }
    TButtonRect Button2Rect() const { return fButton2Rect; }
    TButtonRect Button3Rect() const { return fButton3Rect; }

    // The four lookups by element name.
    QString GetXMLValueAsString(const QString &aName) const;
    int GetXMLValueAsInteger(const QString &aName) const;
    TDateTime GetXMLValueAsDateTime(const QString &aName) const;
    bool GetXMLValueAsBool(const QString &aName) const;
    QString ValueAsString(const QString &aName) const { return GetXMLValueAsString(aName); }
    int ValueAsInteger(const QString &aName) const { return GetXMLValueAsInteger(aName); }
    TDateTime ValueAsDateTime(const QString &aName) const { return GetXMLValueAsDateTime(aName); }
    bool ValueAsBool(const QString &aName) const { return GetXMLValueAsBool(aName); }

    // A class setting: the "ClientSettings" item of that name, else the settings value, else the default.
    QString GetSettingValueAsString(const QString &aName, const QString &aDefault) const;
    int GetSettingValueAsInteger(const QString &aName, int aDefault) const;
    bool GetSettingValueAsBool(const QString &aName, bool aDefault) const;

    // The rules.
    bool CanConnect() const;
    bool IsTrainer() const;
    bool IsNow() const;
    bool ShowCourseEvaluation() const;
    QString RDPServer() const;
    QString RDPGateway() const;
    int RDPPortByUserIndex(int aIndex) const;
    int GetRDPPortByUserIndex(int aIndex) const { return RDPPortByUserIndex(aIndex); }
    // Entry aIndex of SystemUsers and its password; std::out_of_range outside 0 .. count - 1.
    QString RDPSystemUser(int aIndex) const;
    QString GetRDPSystemUser(int aIndex) const { return RDPSystemUser(aIndex); }
    QString RDPSystemPassword(int aIndex) const;
    QString GetRDPSystemPassword(int aIndex) const { return RDPSystemPassword(aIndex); }

    // The card. The list keeps its entries sorted by SortKey: start second (UTC), then code.
    QString SortKey() const;
    void AddToListBox(TClassListBox &aListBox);
    // Draws the card into aRect and records the three button rectangles.
    void DrawLandscape(QPainter &aCanvas, const TCardListLook &aListBox, const QRect &aRect, TOwnerDrawState aState,
                       const TClassImages &aImages);

private:
    void InitFromXML();
    // The first child element of that name; null when there is none.
    const QDomElement *Child(const QString &aName) const;
    // The text of the first child of that name; false when it is absent, empty, nil or not one text.
    bool ReadChild(const QString &aName, QString *aText) const;
    static bool ReadText(const QDomElement &aElement, QString *aText);
    // ReadChild with the texts that mean "none" read as empty (except for "UsersEnrollmentStatus").
    QString ElementText(const QString &aName) const;

    QDomElement fXMLNode;
    // The element's children in document order, found by name at each lookup (the first of a name wins).
    struct TChild
    {
        QString name;
        QDomElement element;
    };
    QList<TChild> fChildren;
    QStringList fSystemUsers;
    QList<int> fSystemUserPositions;
    QStringList fSystemPasswords;
    QStringList fSystemPorts;
    QStringList fSystemLogins;
    TButtonRect fButton1Rect;
    TButtonRect fButton2Rect;
    TButtonRect fButton3Rect;
    bool fDenyConnectOnly = false;
    bool fAlwaysConnect = false;
    QString fAppUserName;
    QString fAppLoginName;
    QString fFeedBackData;
};
