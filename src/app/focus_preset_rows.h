#pragma once

#include "collimation/collimation_controller.h"

#include <QAbstractListModel>
#include <QFont>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>

namespace klarvis {

// The focus presets of the strip as rows of its list view, taken from the backend's list in C++,
// so that a long list costs the strip's opening no script work per preset; and which chip would be
// the widest, for the strip's width, without a chip built for each. A change of the list changes
// only the rows that changed, so the view keeps its place across a removal, a rename or an update;
// another list altogether (another camera or telescope) replaces every row. GUI thread.
class FocusPresetRows : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // The backend whose `focusPresets` the rows follow.
    Q_PROPERTY(klarvis::CollimationController* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The fonts of a chip's name and value text, and whether the value shows: what its width takes.
    Q_PROPERTY(QFont nameFont READ nameFont WRITE setNameFont NOTIFY widestRowChanged)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont NOTIFY widestRowChanged)
    Q_PROPERTY(bool withValue READ withValue WRITE setWithValue NOTIFY widestRowChanged)
    // The row whose name and value text (where it shows) take the most whole pixels, as a chip
    // lays them out: its chip is the widest. The first of equal rows; -1 for none.
    Q_PROPERTY(int widestRow READ widestRow NOTIFY widestRowChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, FocusValueRole, HasMarkersRole };

    // What turns the list `from` into the list `to`: the entries both share at their start and at
    // their end stay; from `at` on, `removed` entries give way to `inserted` ones of `to`.
    struct Edit
    {
        int at = 0;
        int removed = 0;
        int inserted = 0;
    };
    static Edit listEdit(const QVariantList& from, const QVariantList& to);

    // A chip's value text for `focusValue`.
    static QString valueText(double focusValue);

    explicit FocusPresetRows(QObject* parent = nullptr);

    CollimationController* source() const;
    void setSource(CollimationController* source);
    int count() const;
    QFont nameFont() const;
    void setNameFont(const QFont& font);
    QFont valueFont() const;
    void setValueFont(const QFont& font);
    bool withValue() const;
    void setWithValue(bool withValue);
    int widestRow() const;

    // The entry of `row` ("name", "focusValue", "hasMarkers"); empty outside the list.
    Q_INVOKABLE QVariantMap entry(int row) const;

    // Built in QML, the rows are taken and measured once all inputs are set, not at each of them.
    void classBegin() override;
    void componentComplete() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void countChanged();
    void widestRowChanged();
    // The backend's list changed; the rows change right after. A field open over a row closes
    // now: the row may show another preset afterwards.
    void aboutToChange();
    // Another list altogether took the rows' place.
    void replaced();

private:
    void take();
    void measureAgain();

    QPointer<CollimationController> m_source;
    QVariantList m_entries;
    QFont m_nameFont;
    QFont m_valueFont;
    bool m_withValue = false;
    bool m_complete = true;
    mutable int m_widestRow = -1;
    mutable bool m_widestKnown = false;
};

} // namespace klarvis
