/*
 * Holds the values of one card for a QML view and tells the view which of them changed. The
 * properties are bound straight to the private fields, so Qt's generated code does the reading,
 * writing and signalling, and there are no setters to keep in step. The names match the role names
 * that `CardList` gives out, apart from its position group, which has no property here. A new
 * field needs its property, signal, member and role together.
 */
#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tarnix {

/// The fields of one card of a `CardList`, as an item whose view sets them from the list's roles. They are held here
/// rather than as properties declared in QML, which the script engine keeps on its heap: a reused card takes a new
/// card's texts and lists without leaving the old ones to its collector.
class CardFields : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Its place in its list.
    Q_PROPERTY(int entry MEMBER entry NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged FINAL)
    Q_PROPERTY(int overall MEMBER overall NOTIFY overallChanged FINAL)
    Q_PROPERTY(QString position MEMBER position NOTIFY positionChanged FINAL)
    Q_PROPERTY(int condition MEMBER condition NOTIFY conditionChanged FINAL)
    Q_PROPERTY(int stars MEMBER stars NOTIFY starsChanged FINAL)
    Q_PROPERTY(int theme MEMBER theme NOTIFY themeChanged FINAL)
    Q_PROPERTY(QString face MEMBER face NOTIFY faceChanged FINAL)
    Q_PROPERTY(QString background MEMBER background NOTIFY backgroundChanged FINAL)
    Q_PROPERTY(QString foreground MEMBER foreground NOTIFY foregroundChanged FINAL)
    Q_PROPERTY(QString playingStyle MEMBER playingStyle NOTIFY playingStyleChanged FINAL)
    Q_PROPERTY(QString levelCap MEMBER levelCap NOTIFY levelCapChanged FINAL)
    Q_PROPERTY(int potential MEMBER potential NOTIFY potentialChanged FINAL)
    Q_PROPERTY(QString foot MEMBER foot NOTIFY footChanged FINAL)
    Q_PROPERTY(QString details MEMBER details NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString price MEMBER price NOTIFY priceChanged FINAL)
    /// By position code.
    Q_PROPERTY(QList<int> proficiencies MEMBER proficiencies NOTIFY proficienciesChanged FINAL)
    Q_PROPERTY(QStringList emblems MEMBER emblems NOTIFY emblemsChanged FINAL)
    Q_PROPERTY(QString progression MEMBER progression NOTIFY progressionChanged FINAL)
    Q_PROPERTY(QList<qreal> radar MEMBER radar NOTIFY radarChanged FINAL)
    // The six highest abilities, highest first.
    Q_PROPERTY(int keyStat0 MEMBER keyStat0 NOTIFY keyStat0Changed FINAL)
    Q_PROPERTY(int keyStat1 MEMBER keyStat1 NOTIFY keyStat1Changed FINAL)
    Q_PROPERTY(int keyStat2 MEMBER keyStat2 NOTIFY keyStat2Changed FINAL)
    Q_PROPERTY(int keyStat3 MEMBER keyStat3 NOTIFY keyStat3Changed FINAL)
    Q_PROPERTY(int keyStat4 MEMBER keyStat4 NOTIFY keyStat4Changed FINAL)
    Q_PROPERTY(int keyStat5 MEMBER keyStat5 NOTIFY keyStat5Changed FINAL)
    Q_PROPERTY(QString keyStatName0 MEMBER keyStatName0 NOTIFY keyStatName0Changed FINAL)
    Q_PROPERTY(QString keyStatName1 MEMBER keyStatName1 NOTIFY keyStatName1Changed FINAL)
    Q_PROPERTY(QString keyStatName2 MEMBER keyStatName2 NOTIFY keyStatName2Changed FINAL)
    Q_PROPERTY(QString keyStatName3 MEMBER keyStatName3 NOTIFY keyStatName3Changed FINAL)
    Q_PROPERTY(QString keyStatName4 MEMBER keyStatName4 NOTIFY keyStatName4Changed FINAL)
    Q_PROPERTY(QString keyStatName5 MEMBER keyStatName5 NOTIFY keyStatName5Changed FINAL)

public:
    using QQuickItem::QQuickItem;

signals:
    // Emitted by the code that Qt generates for the MEMBER properties, and only when the written
    // value differs from the stored one. A reused card that goes from 5 stars to 5 stars sends
    // nothing, so bindings on the stars do not run again. C++ code that assigned a field directly
    // would change it without a signal.
    void entryChanged();
    void nameChanged();
    void overallChanged();
    void positionChanged();
    void conditionChanged();
    void starsChanged();
    void themeChanged();
    void faceChanged();
    void backgroundChanged();
    void foregroundChanged();
    void playingStyleChanged();
    void levelCapChanged();
    void potentialChanged();
    void footChanged();
    void detailsChanged();
    void priceChanged();
    void proficienciesChanged();
    void emblemsChanged();
    void progressionChanged();
    void radarChanged();
    void keyStat0Changed();
    void keyStat1Changed();
    void keyStat2Changed();
    void keyStat3Changed();
    void keyStat4Changed();
    void keyStat5Changed();
    void keyStatName0Changed();
    void keyStatName1Changed();
    void keyStatName2Changed();
    void keyStatName3Changed();
    void keyStatName4Changed();
    void keyStatName5Changed();

private:
    // The numbers need their zero: the first write is compared with the stored value, which would
    // otherwise be indeterminate. Writing 0 to a fresh card therefore emits nothing, and a view
    // must already look right for the defaults.
    int entry = 0;
    QString name;
    int overall = 0;
    QString position;
    int condition = 0;
    int stars = 0;
    int theme = 0;
    QString face;
    QString background;
    QString foreground;
    QString playingStyle;
    QString levelCap;
    int potential = 0;
    QString foot;
    QString details;
    QString price;
    // Lists are compared by content, so an equal list set anew does not notify the view.
    QList<int> proficiencies;
    QStringList emblems;
    QString progression;
    QList<qreal> radar;
    // Single integers, not a list, so that a change in one rank notifies only that rank. The index
    // pairs each value with its name: keyStat2 belongs to keyStatName2. Their number must agree
    // with the key stat roles of `CardList`.
    int keyStat0 = 0;
    int keyStat1 = 0;
    int keyStat2 = 0;
    int keyStat3 = 0;
    int keyStat4 = 0;
    int keyStat5 = 0;
    QString keyStatName0;
    QString keyStatName1;
    QString keyStatName2;
    QString keyStatName3;
    QString keyStatName4;
    QString keyStatName5;
};

} // namespace tarnix
