/*
 * Compares parsed JSON with a model object whose values serve as examples of the expected types.
 * shapeMismatch() walks value and model together, depth first, and returns the path of the first
 * departure, or an empty string when there is none. Keys the model lacks pass that walk;
 * unknownKey() looks for them, at the top level only.
 */
#include "core/json_data_file.h"

#include <QJsonArray>

namespace klarvis::datafile {

namespace {

QString mismatchIn(const QJsonValue& value, const QJsonValue& model, const QString& where)
{
    // Only the type counts, so a model's 0 accepts 2.5 but not "2". The words replace an empty
    // path, which callers would read as a match.
    if (value.type() != model.type())
        return where.isEmpty() ? QStringLiteral("(oberste Ebene)") : where;
    if (model.isArray()) {
        const QJsonArray modelArray = model.toArray();
        // A model array needs exactly one element to describe the items; with none or several, any
        // items pass.
        if (modelArray.size() != 1)
            return QString();
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            // With the model {"items":[{"x":0}]}, the value {"items":[{"x":1},{"x":"a"}]} gives
            // "items[1].x".
            const QString found = mismatchIn(array.at(i), modelArray.at(0), where + QStringLiteral("[%1]").arg(i));
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
    if (!model.isObject())
        return QString();
    const QJsonObject modelObject = model.toObject();
    const QJsonObject object = value.toObject();
    // A lone "*" makes the object a map: its one model value applies under every key.
    const bool isMap = modelObject.size() == 1 && modelObject.contains(QLatin1String("*"));
    // Walks the value's keys, not the model's, so a missing key is no mismatch.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const auto modelIt = modelObject.constFind(isMap ? QStringLiteral("*") : it.key());
        if (modelIt == modelObject.constEnd())
            continue;
        const QString path = where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key();
        const QString found = mismatchIn(it.value(), modelIt.value(), path);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QString shapeMismatch(const QJsonObject& value, const QJsonObject& model)
{
    return mismatchIn(value, model, QString());
}

QString unknownKey(const QJsonObject& value, const QStringList& known)
{
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        if (!known.contains(it.key()))
            return it.key();
    }
    return QString();
}

} // namespace klarvis::datafile
