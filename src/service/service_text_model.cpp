#include "service/service_text_model.h"

#include <QClipboard>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <md4c.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace klarvis {

namespace {

void appendEscaped(QString& out, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += u"&amp;"; break;
        case '<': out += u"&lt;"; break;
        case '>': out += u"&gt;"; break;
        case '"': out += u"&quot;"; break;
        default: out += c;
        }
    }
}

// An entity as the character it stands for; one this table does not know stays as written.
QString decodeEntity(const QString& entity)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("&amp;"), QStringLiteral("&")},       {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},        {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("&apos;"), QStringLiteral("'")},      {QStringLiteral("&nbsp;"), QString(QChar(0xA0))},
        {QStringLiteral("&copy;"), QString(QChar(0xA9))},     {QStringLiteral("&reg;"), QString(QChar(0xAE))},
        {QStringLiteral("&ndash;"), QString(QChar(0x2013))},  {QStringLiteral("&mdash;"), QString(QChar(0x2014))},
        {QStringLiteral("&hellip;"), QString(QChar(0x2026))}, {QStringLiteral("&euro;"), QString(QChar(0x20AC))},
        {QStringLiteral("&auml;"), QString(QChar(0xE4))},     {QStringLiteral("&ouml;"), QString(QChar(0xF6))},
        {QStringLiteral("&uuml;"), QString(QChar(0xFC))},     {QStringLiteral("&Auml;"), QString(QChar(0xC4))},
        {QStringLiteral("&Ouml;"), QString(QChar(0xD6))},     {QStringLiteral("&Uuml;"), QString(QChar(0xDC))},
        {QStringLiteral("&szlig;"), QString(QChar(0xDF))},
    };
    if (entity.startsWith(u"&#")) {
        const bool hex = entity.size() > 3 && (entity[2] == u'x' || entity[2] == u'X');
        bool ok = false;
        const uint code = entity.mid(hex ? 3 : 2, entity.size() - (hex ? 4 : 3)).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar(QChar::ReplacementCharacter));
        const char32_t ucs4 = code;
        return QString::fromUcs4(&ucs4, 1);
    }
    return named.value(entity, entity);
}

QString fromUtf8(const MD_CHAR* text, MD_SIZE size)
{
    return QString::fromUtf8(text, static_cast<qsizetype>(size));
}

// Columns of the blanks at `at` in `line`, up to the first other character, a tab reaching the next
// multiple of four.
struct Indent
{
    qsizetype end = 0; // where the blanks end
    int columns = 0;
};

Indent indentAt(const QByteArray& text, qsizetype at, qsizetype lineEnd, int column)
{
    Indent indent{at, 0};
    while (indent.end < lineEnd) {
        const char c = text.at(indent.end);
        if (c == ' ')
            ++indent.columns;
        else if (c == '\t')
            indent.columns += 4 - (column + indent.columns) % 4;
        else
            break;
        ++indent.end;
    }
    return indent;
}

bool isLineBlank(const QByteArray& text, qsizetype at, qsizetype lineEnd)
{
    const qsizetype end = indentAt(text, at, lineEnd, 0).end;
    return end >= lineEnd || (end == lineEnd - 1 && text.at(end) == '\r');
}

// Where a rule begins in a line, if one does: a line that from there on holds only "-", "*" or
// "_" (three or more, blanks between) is a rule, not list items. `from` and `last` bound where it
// may begin: from there on one kind of mark only, and at least three of them after it. Found in one
// pass from the line's end, so that a line of a million marks costs no more than a million steps.
struct RuleTail
{
    qsizetype from = 0;
    qsizetype last = -1;

    bool startsAt(qsizetype at) const
    {
        return at >= from && at <= last;
    }
};

RuleTail ruleTail(const QByteArray& text, qsizetype lineStart, qsizetype lineEnd)
{
    RuleTail tail{lineEnd, -1};
    char mark = 0;
    int marks = 0;
    for (qsizetype i = lineEnd - 1; i >= lineStart; --i) {
        const char c = text.at(i);
        if (c == ' ' || c == '\t' || c == '\r') {
            tail.from = i;
            continue;
        }
        if ((c != '-' && c != '*' && c != '_') || (mark != 0 && c != mark))
            break;
        mark = c;
        tail.from = i;
        if (++marks == 3)
            tail.last = i;
    }
    return tail;
}

// The fence that opens a fenced code block at `at`: its character and length, or 0.
int fenceAt(const QByteArray& text, qsizetype at, qsizetype lineEnd, char* mark)
{
    if (at >= lineEnd || (text.at(at) != '`' && text.at(at) != '~'))
        return 0;
    qsizetype end = at;
    while (end < lineEnd && text.at(end) == text.at(at))
        ++end;
    if (end - at < 3)
        return 0;
    *mark = text.at(at);
    return static_cast<int>(end - at);
}

// The marks of the containers a line stands in, from `lineStart` to `end`, as the start of a line
// that goes on in them: quote marks kept, item marks turned into the blanks of their width.
QByteArray containerPrefix(const QByteArray& text, qsizetype lineStart, qsizetype end)
{
    QByteArray prefix = text.mid(lineStart, end - lineStart);
    for (char& c : prefix) {
        if (c != '>' && c != '\t')
            c = ' ';
    }
    return prefix;
}

// Where a paragraph line too long for the reader is broken, at most `limit` past `from`: before a
// word, else at the limit (never inside a character).
qsizetype breakPoint(const QByteArray& text, qsizetype from, qsizetype limit)
{
    for (qsizetype at = limit; at > from + (limit - from) / 2; --at) {
        if (text.at(at - 1) == ' ' && text.at(at) != ' ' && text.at(at) != '\t')
            return at;
    }
    qsizetype at = limit;
    while (at > from + 1 && (static_cast<unsigned char>(text.at(at)) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace

QByteArray ServiceTextModel::limitForReader(const QByteArray& markdown, int levels, qsizetype paragraphBytes)
{
    // The quotes and list items each line stands in, as the reader will see them: a quote goes on
    // where a line repeats its ">", an item where a line is indented to its text (or is blank).
    struct Open
    {
        bool quote = false;
        int indent = 0; // an item's text column, counted from its parent's
    };
    std::vector<Open> open;
    bool paragraph = false; // the last line was text that a following line may go on with lazily
    int fence = 0;          // the length of the open code fence, 0 when none
    char fenceMark = 0;
    std::size_t fenceDepth = 0;

    QByteArray out;
    qsizetype copied = 0; // what of `markdown` is in `out` already, once a cut was needed
    const qsizetype size = markdown.size();
    // Puts `inserted` in at `at`, a place at or past what is copied.
    const auto insert = [&](qsizetype at, const QByteArray& inserted) {
        if (out.isEmpty())
            out.reserve(size + size / 64);
        out.append(markdown.constData() + copied, at - copied);
        out.append(inserted);
        copied = at;
    };
    qsizetype run = 0; // the bytes of the paragraph (or other run of lines) read so far
    for (qsizetype lineStart = 0; lineStart < size;) {
        qsizetype lineEnd = markdown.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = size;
        const bool blank = isLineBlank(markdown, lineStart, lineEnd);
        qsizetype at = lineStart;
        int column = 0;
        std::size_t matched = 0;
        for (; matched < open.size(); ++matched) {
            const Indent indent = indentAt(markdown, at, lineEnd, column);
            if (open[matched].quote) {
                if (indent.columns > 3 || indent.end >= lineEnd || markdown.at(indent.end) != '>')
                    break;
                column += indent.columns + 1;
                at = indent.end + 1;
                if (at < lineEnd && (markdown.at(at) == ' ' || markdown.at(at) == '\t')) {
                    ++at;
                    ++column;
                }
            } else if (blank) {
                continue;
            } else {
                if (indent.columns < open[matched].indent)
                    break;
                // Only the item's own columns: the rest is its text's indentation.
                int taken = 0;
                while (taken < open[matched].indent) {
                    const char c = markdown.at(at);
                    taken += c == '\t' ? 4 - (column + taken) % 4 : 1;
                    ++at;
                }
                column += taken;
            }
        }
        const qsizetype containersEnd = at;

        if (fence > 0) {
            run = 0;
            // Inside a fenced block nothing starts a quote or an item; leaving its container or
            // a closing fence ends it.
            char mark = 0;
            const Indent indent = indentAt(markdown, at, lineEnd, column);
            if (matched < fenceDepth) {
                fence = 0;
            } else {
                if (indent.columns <= 3 && fenceAt(markdown, indent.end, lineEnd, &mark) >= fence && mark == fenceMark)
                    fence = 0;
                lineStart = lineEnd + 1;
                continue;
            }
        }

        // A paragraph past the bound ends before this line, in the containers the line goes on in.
        if (blank)
            run = 0;
        else if (run > 0 && run + (lineEnd - lineStart) > paragraphBytes) {
            insert(lineStart, containerPrefix(markdown, lineStart, containersEnd) + '\n');
            run = 0;
        }

        // New quotes and items, those past `levels` cut out.
        const RuleTail rule = ruleTail(markdown, lineStart, lineEnd);
        std::vector<Open> started;
        qsizetype cutFrom = -1;
        for (;;) {
            const Indent indent = indentAt(markdown, at, lineEnd, column);
            if (indent.columns > 3 || indent.end >= lineEnd)
                break;
            const qsizetype mark = indent.end;
            const char c = markdown.at(mark);
            qsizetype markEnd = mark;
            bool quote = false;
            if (c == '>') {
                quote = true;
                markEnd = mark + 1;
            } else if (c == '-' || c == '+' || c == '*') {
                if (rule.startsAt(mark))
                    break;
                markEnd = mark + 1;
            } else if (c >= '0' && c <= '9') {
                markEnd = mark;
                while (markEnd < lineEnd && markEnd - mark < 9 && markdown.at(markEnd) >= '0'
                       && markdown.at(markEnd) <= '9')
                    ++markEnd;
                if (markEnd >= lineEnd || (markdown.at(markEnd) != '.' && markdown.at(markEnd) != ')'))
                    break;
                ++markEnd;
            } else {
                break;
            }
            const int markColumns = indent.columns + static_cast<int>(markEnd - mark);
            qsizetype textStart = markEnd;
            int textColumns = markColumns;
            if (quote) {
                if (textStart < lineEnd && (markdown.at(textStart) == ' ' || markdown.at(textStart) == '\t')) {
                    ++textStart;
                    ++textColumns;
                }
            } else {
                // An item's mark stands before a blank or at the line's end; its text begins after
                // one to four blanks (after one when more follow).
                const Indent gap = indentAt(markdown, markEnd, lineEnd, column + markColumns);
                if (gap.end == markEnd && markEnd < lineEnd && markdown.at(markEnd) != '\r')
                    break;
                if (gap.end >= lineEnd || gap.columns > 4) {
                    textStart = markEnd < lineEnd ? markEnd + 1 : markEnd;
                    textColumns = markColumns + 1;
                } else {
                    textStart = gap.end;
                    textColumns = markColumns + gap.columns;
                }
            }
            if (matched + started.size() >= static_cast<std::size_t>(levels)) {
                if (cutFrom < 0)
                    cutFrom = at;
            } else {
                started.push_back({quote, textColumns});
            }
            at = textStart;
            column += textColumns;
        }
        if (cutFrom >= 0) {
            insert(cutFrom, {});
            copied = at;
        }

        // A line of text that starts nothing may go on with the paragraph above it, whatever
        // containers it leaves out.
        const bool lazy = !blank && paragraph && started.empty() && matched < open.size() && cutFrom < 0;
        if (!lazy)
            open.resize(matched);
        open.insert(open.end(), started.begin(), started.end());
        const Indent rest = indentAt(markdown, at, lineEnd, column);
        char mark = 0;
        const int opened = rest.columns <= 3 ? fenceAt(markdown, rest.end, lineEnd, &mark) : 0;
        if (opened > 0) {
            fence = opened;
            fenceMark = mark;
            fenceDepth = open.size();
            run = 0;
        } else if (!blank) {
            // A line longer than the bound is broken into paragraphs of its own, each going on in
            // the line's containers.
            qsizetype from = at;
            while (lineEnd - from > paragraphBytes - run) {
                const qsizetype point = breakPoint(markdown, from, from + qMax<qsizetype>(1, paragraphBytes - run));
                const QByteArray prefix = containerPrefix(markdown, lineStart, cutFrom >= 0 ? cutFrom : at);
                insert(point, '\n' + prefix + '\n' + prefix);
                from = point;
                run = 0;
            }
            run += lineEnd - from + 1;
        }
        paragraph = !blank && rest.end < lineEnd && opened == 0 && (rest.columns <= 3 || paragraph);
        lineStart = lineEnd + 1;
    }
    if (copied == 0)
        return markdown;
    out.append(markdown.constData() + copied, size - copied);
    return out;
}

namespace {

// Walks md4c's events once and cuts the text into blocks as it goes.
class Builder
{
public:
    RenderedServiceText result;

    static int enterBlock(MD_BLOCKTYPE type, void* detail, void* self)
    {
        static_cast<Builder*>(self)->onEnterBlock(type, detail);
        return 0;
    }
    static int leaveBlock(MD_BLOCKTYPE type, void*, void* self)
    {
        static_cast<Builder*>(self)->onLeaveBlock(type);
        return 0;
    }
    static int enterSpan(MD_SPANTYPE type, void* detail, void* self)
    {
        static_cast<Builder*>(self)->onEnterSpan(type, detail);
        return 0;
    }
    static int leaveSpan(MD_SPANTYPE, void*, void* self)
    {
        static_cast<Builder*>(self)->onLeaveSpan();
        return 0;
    }
    static int text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self)
    {
        static_cast<Builder*>(self)->onText(type, text, size);
        return 0;
    }

private:
    struct Container
    {
        enum Type { Quote, List, Item } type;
        bool ordered = false;
        qint32 next = 1;
    };
    struct Span
    {
        QString open;
        QString close;
        bool anchor = false;
    };

    // The address of the link just entered as a bare "www." address would read, until the
    // link's text shows whether it was one.
    QString m_bareAddress;

    // A bare "www." address becomes a link that the reader made "http://": it is taken as a
    // secure one instead, as every link must be. A link written out with its scheme keeps it.
    void secureBareAddress(const QString& piece)
    {
        if (m_bareAddress.isEmpty() || m_spans.empty() || !m_spans.back().anchor)
            return;
        const QString bare = std::exchange(m_bareAddress, QString());
        Span& span = m_spans.back();
        QString& markup = target();
        if (piece != bare || !markup.endsWith(span.open))
            return;
        markup.chop(span.open.size());
        span.open = QStringLiteral("<a href=\"https://");
        appendEscaped(span.open, bare);
        span.open += u"\">";
        markup += span.open;
    }

    std::vector<Container> m_containers;
    int m_level = 0;
    int m_quotes = 0;
    qint32 m_pendingMarker = 0;
    ServiceTextBlock::Task m_pendingTask = ServiceTextBlock::NoTask;

    bool m_leafOpen = false;
    ServiceTextBlock m_leaf;
    QString m_leafHtml;
    int m_leafChars = 0;
    int m_leafSpans = 0;

    // Emphasis and links open in the current leaf or cell, to be closed and opened again where a
    // long paragraph is cut into blocks.
    std::vector<Span> m_spans;
    int m_spanDepth = 0;
    int m_anchors = 0;

    bool m_inCell = false;
    bool m_headRow = false;
    QString m_cell;
    int m_cellChars = 0;
    QStringList m_cells;

    int boundedLevel() const
    {
        return std::min(m_level, ServiceTextModel::kMaxLevel);
    }

    void startLeaf(ServiceTextBlock::Kind kind, int heading = 0)
    {
        closeLeaf();
        m_leaf = ServiceTextBlock();
        m_leafHtml.clear();
        m_leaf.kind = kind;
        m_leaf.heading = static_cast<quint8>(heading);
        m_leaf.level = static_cast<quint8>(boundedLevel());
        m_leaf.quoted = m_quotes > 0;
        m_leaf.marker = m_pendingMarker;
        m_leaf.task = m_pendingTask;
        m_pendingMarker = 0;
        m_pendingTask = ServiceTextBlock::NoTask;
        m_leafOpen = true;
        m_leafChars = 0;
        m_leafSpans = 0;
    }

    void closeLeaf()
    {
        if (!m_leafOpen)
            return;
        for (auto it = m_spans.rbegin(); it != m_spans.rend(); ++it)
            m_leafHtml += it->close;
        if (m_leaf.kind == ServiceTextBlock::Code) {
            while (m_leafHtml.endsWith(u'\n'))
                m_leafHtml.chop(1);
        }
        push(m_leaf, m_leafHtml);
        m_leaf = ServiceTextBlock();
        m_leafHtml.clear();
        m_leafOpen = false;
    }

    // The same leaf goes on in a new block: a long paragraph becomes several.
    void continueLeaf()
    {
        ServiceTextBlock next;
        next.kind = m_leaf.kind;
        next.heading = m_leaf.heading;
        next.level = m_leaf.level;
        next.quoted = m_leaf.quoted;
        const std::vector<Span> spans = m_spans;
        m_leaf.continued = true;
        closeLeaf();
        m_leaf = next;
        m_leafOpen = true;
        m_leafChars = 0;
        m_leafSpans = 0;
        for (const Span& span : spans)
            m_leafHtml += span.open;
    }

    void push(ServiceTextBlock block, const QString& markup = QString())
    {
        if (!result.blocks.isEmpty())
            result.plainText += u'\n';
        block.start = static_cast<qint32>(result.markup.size());
        block.length = static_cast<qint32>(markup.size());
        result.markup += markup;
        if (block.kind == ServiceTextBlock::Code) {
            result.plainText += markup;
        } else if (block.kind == ServiceTextBlock::Row || block.kind == ServiceTextBlock::HeaderRow) {
            result.plainText += m_rowPlain;
            m_rowPlain.clear();
        } else {
            result.plainText += m_leafPlain;
        }
        m_leafPlain.clear();
        result.blocks.append(std::move(block));
    }

    QString m_leafPlain;
    QString m_rowPlain;
    QString m_cellPlain;

    void onEnterBlock(MD_BLOCKTYPE type, void* detail)
    {
        // Text of a tight list item stands in no paragraph of its own; whatever block follows
        // ends it.
        if (type != MD_BLOCK_DOC)
            closeLeaf();
        switch (type) {
        case MD_BLOCK_QUOTE:
            m_containers.push_back({Container::Quote});
            ++m_level;
            ++m_quotes;
            break;
        case MD_BLOCK_UL: m_containers.push_back({Container::List}); break;
        case MD_BLOCK_OL:
            m_containers.push_back(
                {Container::List, true, static_cast<qint32>(static_cast<MD_BLOCK_OL_DETAIL*>(detail)->start)});
            break;
        case MD_BLOCK_LI: {
            qint32 marker = -1;
            if (!m_containers.empty() && m_containers.back().type == Container::List && m_containers.back().ordered)
                marker = std::max<qint32>(1, m_containers.back().next++);
            m_containers.push_back({Container::Item});
            ++m_level;
            m_pendingMarker = marker;
            const auto* item = static_cast<MD_BLOCK_LI_DETAIL*>(detail);
            m_pendingTask = !item->is_task ? ServiceTextBlock::NoTask
                : item->task_mark == ' '   ? ServiceTextBlock::OpenTask
                                           : ServiceTextBlock::DoneTask;
            break;
        }
        case MD_BLOCK_HR: {
            ServiceTextBlock rule;
            rule.kind = ServiceTextBlock::Rule;
            rule.level = static_cast<quint8>(boundedLevel());
            rule.quoted = m_quotes > 0;
            push(std::move(rule));
            break;
        }
        case MD_BLOCK_H:
            startLeaf(ServiceTextBlock::Heading,
                      static_cast<int>(std::clamp<unsigned>(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level, 1, 6)));
            break;
        case MD_BLOCK_CODE: startLeaf(ServiceTextBlock::Code); break;
        case MD_BLOCK_P:
        case MD_BLOCK_HTML: startLeaf(ServiceTextBlock::Text); break;
        case MD_BLOCK_THEAD: m_headRow = true; break;
        case MD_BLOCK_TBODY: m_headRow = false; break;
        case MD_BLOCK_TR:
            m_cells.clear();
            m_rowPlain.clear();
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            m_inCell = true;
            m_cell.clear();
            m_cellPlain.clear();
            m_cellChars = 0;
            break;
        default: break;
        }
    }

    void onLeaveBlock(MD_BLOCKTYPE type)
    {
        switch (type) {
        case MD_BLOCK_QUOTE:
        case MD_BLOCK_UL:
        case MD_BLOCK_OL:
        case MD_BLOCK_LI:
            closeLeaf();
            if (type == MD_BLOCK_LI && m_pendingMarker != 0) {
                // An empty item still shows its mark.
                startLeaf(ServiceTextBlock::Text);
                closeLeaf();
            }
            if (!m_containers.empty()) {
                if (m_containers.back().type != Container::List)
                    --m_level;
                if (m_containers.back().type == Container::Quote)
                    --m_quotes;
                m_containers.pop_back();
            }
            break;
        case MD_BLOCK_P:
        case MD_BLOCK_H:
        case MD_BLOCK_CODE:
        case MD_BLOCK_HTML: closeLeaf(); break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            for (auto it = m_spans.rbegin(); it != m_spans.rend(); ++it)
                m_cell += it->close;
            m_spans.clear();
            m_anchors = 0;
            m_inCell = false;
            m_cell.remove(ServiceTextBlock::kCellSeparator);
            m_cells.append(m_cell);
            if (!m_rowPlain.isEmpty() || m_cells.size() > 1)
                m_rowPlain += u'\t';
            m_rowPlain += m_cellPlain;
            break;
        case MD_BLOCK_TR: {
            ServiceTextBlock row;
            row.kind = m_headRow ? ServiceTextBlock::HeaderRow : ServiceTextBlock::Row;
            row.level = static_cast<quint8>(boundedLevel());
            row.quoted = m_quotes > 0;
            push(row, m_cells.join(ServiceTextBlock::kCellSeparator));
            m_cells.clear();
            break;
        }
        default: break;
        }
    }

    QString& target()
    {
        if (!m_inCell && !m_leafOpen)
            startLeaf(ServiceTextBlock::Text);
        return m_inCell ? m_cell : m_leafHtml;
    }

    void onEnterSpan(MD_SPANTYPE type, void* detail)
    {
        ++m_spanDepth;
        if (m_spanDepth > ServiceTextModel::kMaxSpanDepth
            || (!m_inCell && m_leafOpen && m_leaf.kind == ServiceTextBlock::Code))
            return;
        Span span;
        switch (type) {
        case MD_SPAN_EM: span = {QStringLiteral("<i>"), QStringLiteral("</i>")}; break;
        case MD_SPAN_STRONG: span = {QStringLiteral("<b>"), QStringLiteral("</b>")}; break;
        case MD_SPAN_DEL: span = {QStringLiteral("<s>"), QStringLiteral("</s>")}; break;
        case MD_SPAN_CODE: span = {QStringLiteral("<code>"), QStringLiteral("</code>")}; break;
        case MD_SPAN_A:
        case MD_SPAN_IMG: {
            // An image is never loaded: it becomes a link with its alternative text, and one
            // inside a link keeps just its text.
            if (m_anchors > 0) {
                span = {QString(), QString()};
                break;
            }
            const MD_ATTRIBUTE& href = type == MD_SPAN_A ? static_cast<MD_SPAN_A_DETAIL*>(detail)->href
                                                         : static_cast<MD_SPAN_IMG_DETAIL*>(detail)->src;
            QString open = QStringLiteral("<a href=\"");
            QString address = fromUtf8(href.text, href.size);
            address.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
            appendEscaped(open, address);
            open += u"\">";
            span = {open, QStringLiteral("</a>"), true};
            if (type == MD_SPAN_A && address.startsWith(QLatin1String("http://www.")))
                m_bareAddress = address.sliced(7);
            break;
        }
        default: span = {QString(), QString()}; break;
        }
        if (!m_inCell) {
            target();
            if (m_leafSpans >= ServiceTextModel::kMaxBlockSpans)
                continueLeaf();
            ++m_leafSpans;
        }
        if (span.anchor)
            ++m_anchors;
        target() += span.open;
        m_spans.push_back(std::move(span));
    }

    void onLeaveSpan()
    {
        m_bareAddress.clear();
        if (m_spanDepth-- > ServiceTextModel::kMaxSpanDepth || m_spans.empty())
            return;
        if (!m_inCell && m_leafOpen && m_leaf.kind == ServiceTextBlock::Code)
            return;
        if (m_spans.back().anchor)
            --m_anchors;
        target() += m_spans.back().close;
        m_spans.pop_back();
    }

    void onText(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size)
    {
        QString piece;
        bool lineBreak = false;
        switch (type) {
        case MD_TEXT_NULLCHAR: piece = QChar(QChar::ReplacementCharacter); break;
        case MD_TEXT_BR:
            lineBreak = true;
            piece = QStringLiteral("\n");
            break;
        case MD_TEXT_SOFTBR: piece = QStringLiteral(" "); break;
        case MD_TEXT_ENTITY: piece = decodeEntity(fromUtf8(text, size)); break;
        default: piece = fromUtf8(text, size); break;
        }
        secureBareAddress(piece);
        if (m_inCell) {
            appendCell(piece, lineBreak);
            return;
        }
        target();
        const bool code = m_leaf.kind == ServiceTextBlock::Code;
        if (code && type == MD_TEXT_SOFTBR)
            piece = QStringLiteral("\n");
        QStringView rest(piece);
        while (!rest.isEmpty()) {
            if (m_leafChars >= ServiceTextModel::kMaxBlockChars)
                continueLeaf();
            qsizetype take = std::min<qsizetype>(rest.size(), ServiceTextModel::kMaxBlockChars - m_leafChars);
            if (take < rest.size()) {
                // Cut after a blank or a line end near the bound rather than inside a word.
                const qsizetype floor = std::max<qsizetype>(1, take - 200);
                for (qsizetype i = take; i > floor; --i) {
                    const QChar c = rest[i - 1];
                    if (c == u' ' || c == u'\n') {
                        take = i;
                        break;
                    }
                }
            }
            const QStringView part = rest.first(take);
            if (code)
                m_leafHtml += part;
            else if (lineBreak)
                m_leafHtml += u"<br/>";
            else
                appendEscaped(m_leafHtml, part);
            m_leafPlain += part;
            m_leafChars += static_cast<int>(take);
            rest = rest.sliced(take);
        }
    }

    void appendCell(const QString& piece, bool lineBreak)
    {
        // A table row is one block: a cell longer than a block is cut with a mark.
        const int room = ServiceTextModel::kMaxCellChars - m_cellChars;
        if (room <= 0)
            return;
        const QStringView part = QStringView(piece).first(std::min<qsizetype>(piece.size(), room));
        if (lineBreak)
            m_cell += u"<br/>";
        else
            appendEscaped(m_cell, part);
        m_cellPlain += part;
        m_cellChars += static_cast<int>(part.size());
        if (part.size() < piece.size() || m_cellChars >= ServiceTextModel::kMaxCellChars) {
            m_cell += QChar(0x2026);
            m_cellPlain += QChar(0x2026);
            m_cellChars = ServiceTextModel::kMaxCellChars;
        }
    }
};

} // namespace

ServiceTextModel::ServiceTextModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

ServiceTextModel::~ServiceTextModel() = default;

RenderedServiceText ServiceTextModel::render(const QString& markdown)
{
    Builder builder;
    // The reader keeps a record per nesting level and per mark of a paragraph, whatever their
    // number: levels past those shown are taken out and long paragraphs broken before it reads.
    const QByteArray utf8 = limitForReader(markdown.toUtf8(), kMaxLevel, kMaxParagraphBytes);
    MD_PARSER parser{};
    parser.abi_version = 0;
    // Raw HTML is read as text: nothing in a service text can name a resource to load. Bare
    // addresses become links (whoever shows the text decides which one opens), and a task item
    // loses its brackets for a box.
    parser.flags =
        MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_NOHTML | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_TASKLISTS;
    parser.enter_block = &Builder::enterBlock;
    parser.leave_block = &Builder::leaveBlock;
    parser.enter_span = &Builder::enterSpan;
    parser.leave_span = &Builder::leaveSpan;
    parser.text = &Builder::text;
    md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &builder);
    return std::move(builder.result);
}

void ServiceTextModel::setLinkColor(const QColor& color)
{
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    emit linkColorChanged();
}

QString ServiceTextModel::linkStyle() const
{
    const auto format = m_linkColor.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb;
    return QStringLiteral("<style>a { color: %1; }</style>").arg(m_linkColor.name(format));
}

void ServiceTextModel::setMarkdown(const QString& markdown)
{
    if (markdown == m_markdown)
        return;
    m_markdown = markdown;
    const quint64 generation = ++m_generation;
    emit markdownChanged();
    if (markdown.size() <= kSyncLimit) {
        take(render(markdown));
        setBusy(false);
        return;
    }
    // A long text is read off the GUI thread; the view shows it once it is ready.
    setBusy(true);
    auto* watcher = new QFutureWatcher<RenderedServiceText>(this);
    connect(watcher, &QFutureWatcher<RenderedServiceText>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        take(watcher->future().takeResult());
        setBusy(false);
    });
    watcher->setFuture(QtConcurrent::run(&ServiceTextModel::render, markdown));
}

void ServiceTextModel::take(RenderedServiceText result)
{
    beginResetModel();
    std::swap(m_blocks, result.blocks);
    std::swap(m_markup, result.markup);
    m_plainText = std::move(result.plainText);
    endResetModel();
    emit rendered();
}

void ServiceTextModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ServiceTextModel::copyAll() const
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(m_plainText);
}

int ServiceTextModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ServiceTextModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_blocks.size())
        return {};
    const ServiceTextBlock& block = m_blocks.at(index.row());
    const bool row = block.kind == ServiceTextBlock::Row || block.kind == ServiceTextBlock::HeaderRow;
    const QString markup = m_markup.mid(block.start, block.length);
    switch (role) {
    case HtmlRole: return row ? QString() : markup;
    case KindRole: return static_cast<int>(block.kind);
    case LevelRole: return static_cast<int>(block.level);
    case HeadingRole: return static_cast<int>(block.heading);
    case QuotedRole: return block.quoted;
    case MarkerRole: {
        const QString box = block.task == ServiceTextBlock::OpenTask ? QStringLiteral("\u2610")
            : block.task == ServiceTextBlock::DoneTask               ? QStringLiteral("\u2611")
                                                                     : QString();
        if (block.marker > 0)
            return QString::number(block.marker) + u'.' + (box.isEmpty() ? QString() : u' ' + box);
        if (block.marker < 0)
            return box.isEmpty() ? QStringLiteral("•") : box;
        return QString();
    }
    case ContinuedRole: return block.continued;
    case CellsRole: return row ? markup.split(ServiceTextBlock::kCellSeparator) : QStringList();
    default: return {};
    }
}

QHash<int, QByteArray> ServiceTextModel::roleNames() const
{
    return {{HtmlRole, "html"},     {KindRole, "kind"},     {LevelRole, "level"}, {HeadingRole, "heading"},
            {QuotedRole, "quoted"}, {MarkerRole, "marker"}, {CellsRole, "cells"}, {ContinuedRole, "continued"}};
}

} // namespace klarvis
