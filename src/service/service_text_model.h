#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace klarvis {

// One piece of a rendered service text, as a list view shows it: a paragraph (or a bounded part
// of a long one), a heading, a piece of code, a rule or a table row. Its inline markup is a small
// rich-text subset built here; nothing in it names a resource.
struct ServiceTextBlock
{
    enum Kind : quint8 { Text, Heading, Code, Rule, Row, HeaderRow };

    // Where the block's markup lies in the shared text: its inline rich text, the verbatim text of
    // code, or a table row's cells joined by kCellSeparator. One buffer for all blocks keeps a
    // text of many tiny blocks from costing an allocation each.
    qint32 start = 0;
    qint32 length = 0;
    Kind kind = Text;
    quint8 level = 0; // list and quote nesting, bounded
    quint8 heading = 0;
    bool quoted = false;
    // The next block goes on with this one's paragraph: no gap between them.
    bool continued = false;
    // A task item's box, shown with its mark: none, open or ticked.
    enum Task : quint8 { NoTask, OpenTask, DoneTask };
    Task task = NoTask;
    qint32 marker = 0; // 0 none, -1 a bullet, n > 0 the item number

    static constexpr QChar kCellSeparator = QChar(0x1F);
};

struct RenderedServiceText
{
    QList<ServiceTextBlock> blocks;
    QString markup;
    QString plainText;
};

// Markdown that the service supplies (release notes, legal texts), rendered in time and memory in
// proportion to its length: a linear-time reader (md4c) produces blocks of bounded size, so a
// list view lays out only those on screen and no block's layout can grow with the whole text.
// Raw HTML is shown as text, an image becomes a link with its alternative text, and link targets
// are only carried along: whoever shows the text decides which link opens.
class ServiceTextModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY rendered)
    Q_PROPERTY(int count READ count NOTIFY rendered)
    // Rich text takes its link colour from a style sheet, not from a text item's linkColor: the
    // style sheet for `linkColor`, to put before each block's markup. Made here rather than by
    // joining the colour into a string in QML, where Qt 6.4's compiled bindings convert the
    // colour through a script value that the script engine's collector may free meanwhile.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    Q_PROPERTY(QString linkStyle READ linkStyle NOTIFY linkColorChanged)

public:
    enum Role {
        HtmlRole = Qt::UserRole + 1,
        KindRole,
        LevelRole,
        HeadingRole,
        QuotedRole,
        MarkerRole,
        CellsRole,
        ContinuedRole
    };
    Q_ENUM(Role)

    // Text and emphasis or links of one block: a paragraph with more goes on in the next block,
    // so that laying out one block stays short. A table cell is cut with a mark.
    static constexpr int kMaxBlockChars = 2000;
    static constexpr int kMaxBlockSpans = 64;
    static constexpr int kMaxCellChars = 500;
    // Deeper nesting is drawn at this depth; deeper emphasis adds no further markup.
    static constexpr int kMaxLevel = 8;
    static constexpr int kMaxSpanDepth = 8;
    // Longer paragraphs are read as several: far longer than any written one.
    static constexpr qsizetype kMaxParagraphBytes = 64 * 1024;
    // Texts up to this length are rendered at once; longer ones on a worker thread.
    static constexpr int kSyncLimit = 32 * 1024;

    explicit ServiceTextModel(QObject* parent = nullptr);
    ~ServiceTextModel() override;

    static RenderedServiceText render(const QString& markdown);
    // The text as the reader takes it, its text kept: the quote marks and list items that would nest
    // deeper than `levels` taken out of each line (what lies deeper is drawn at the deepest shown
    // level anyway), and a paragraph longer than `paragraphBytes` broken into paragraphs in the
    // same containers (the reader keeps a record per mark of a paragraph, however long it is).
    static QByteArray limitForReader(const QByteArray& markdown, int levels, qsizetype paragraphBytes);

    QString markdown() const
    {
        return m_markdown;
    }
    void setMarkdown(const QString& markdown);
    bool busy() const
    {
        return m_busy;
    }
    QString plainText() const
    {
        return m_plainText;
    }
    int count() const
    {
        return static_cast<int>(m_blocks.size());
    }

    QColor linkColor() const
    {
        return m_linkColor;
    }
    void setLinkColor(const QColor& color);
    QString linkStyle() const;

    // Puts the whole text as shown, without marks, on the clipboard: a reader's "select all" takes
    // in blocks that no view has built.
    Q_INVOKABLE void copyAll() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void markdownChanged();
    void busyChanged();
    void rendered();
    void linkColorChanged();

private:
    void take(RenderedServiceText result);
    void setBusy(bool busy);

    QString m_markdown;
    QList<ServiceTextBlock> m_blocks;
    QString m_markup;
    QString m_plainText;
    bool m_busy = false;
    QColor m_linkColor = Qt::blue;
    // Counts the texts set; a result for an older one is dropped.
    quint64 m_generation = 0;
};

} // namespace klarvis
