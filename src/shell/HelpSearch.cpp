#include "shell/HelpSearch.h"

#include <hunspell.hxx>

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <iconv.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Hunspell speaks the dictionary's own encoding (ISO8859-2 for Polish).
std::string converted(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* next = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &in, &inLeft, &next, &outLeft);
    iconv_close(cd);
    if (result == size_t(-1))
        return {};
    out.resize(out.size() - outLeft);
    return out;
}

class PolishStems {
public:
    PolishStems() {
        for (const char* folder : {"/usr/share/hunspell/", "/usr/share/myspell/dicts/",
                                   "/usr/share/myspell/"}) {
            const std::string base = std::string(folder) + "pl_PL";
            if (QFile::exists(QString::fromStdString(base + ".dic")) &&
                QFile::exists(QString::fromStdString(base + ".aff"))) {
                dictionary_ = std::make_unique<Hunspell>((base + ".aff").c_str(),
                                                         (base + ".dic").c_str());
                encoding_ = dictionary_->get_dict_encoding();
                break;
            }
        }
    }

    // The word's stems in lower case; none where the dictionary does not know the word or is
    // not installed.
    const QStringList& of(const QString& word) {
        const auto known = cache_.constFind(word);
        if (known != cache_.cend())
            return *known;
        QStringList stems;
        if (dictionary_) {
            const std::string text =
                converted(word.toStdString(), "UTF-8", encoding_.c_str());
            if (!text.empty())
                for (const std::string& stem : dictionary_->stem(text))
                    stems.append(QString::fromStdString(
                                     converted(stem, encoding_.c_str(), "UTF-8"))
                                     .toLower());
        }
        return *cache_.insert(word, stems);
    }

private:
    std::unique_ptr<Hunspell> dictionary_;
    std::string encoding_;
    QHash<QString, QStringList> cache_;
};

PolishStems& stems() {
    static PolishStems instance;
    return instance;
}

// "1 %" and "jeden procent" are one word, "1%".
QString joined(const QString& text) {
    QString result = text.toLower();
    static const QRegularExpression percent(QStringLiteral("(\\d)[\\s\\x{00a0}]*%"));
    static const QRegularExpression onePercent(QStringLiteral("\\bjeden\\s+procent\\w*"));
    result.replace(percent, QStringLiteral("\\1%"));
    result.replace(onePercent, QStringLiteral("1%"));
    return result;
}

QStringList wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\d+%|[\\p{L}\\p{N}]+"));
    QStringList words;
    for (auto it = word.globalMatch(joined(text)); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

// The terms of a word: the word and its stems, folded.
QStringList termsOfWord(const QString& word) {
    QStringList terms{HelpSearch::folded(word)};
    for (const QString& stem : stems().of(word))
        terms.append(HelpSearch::folded(stem));
    terms.removeDuplicates();
    return terms;
}

// The words people type for what the help calls otherwise, by folded stem.
const QList<QStringList>& synonyms() {
    static const QList<QStringList> groups{
        {QStringLiteral("procent"), QStringLiteral("1%")},
        {QStringLiteral("opp"), QStringLiteral("pozytek")},
        {QStringLiteral("kredyt"), QStringLiteral("odsetki"), QStringLiteral("pozyczka")},
        {QStringLiteral("zwrot"), QStringLiteral("nadplata")},
        {QStringLiteral("nadplata"), QStringLiteral("zwrot")},
        // deadlines are stated as dates: "do 30 kwietnia 2007 r."
        {QStringLiteral("termin"), QStringLiteral("kwiecien"), QStringLiteral("styczen"),
         QStringLiteral("luty")},
        {QStringLiteral("drukowac"), QStringLiteral("wydruk"), QStringLiteral("druk")},
    };
    return groups;
}

} // namespace

QString HelpSearch::folded(const QString& text) {
    QString plain = text.toLower().normalized(QString::NormalizationForm_D);
    plain.replace(QChar(0x0142), QLatin1Char('l')); // ł has no decomposition
    static const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
    plain.remove(marks);
    return plain;
}

QString HelpSearch::searchText(const QString& text) {
    return folded(joined(text));
}

QSet<QString> HelpSearch::termsOf(const QString& text) {
    QSet<QString> terms;
    for (const QString& word : wordsOf(text))
        for (const QString& term : termsOfWord(word))
            terms.insert(term);
    return terms;
}

QList<QStringList> HelpSearch::queryOf(const QString& words) {
    QList<QStringList> query;
    for (const QString& word : wordsOf(words)) {
        QStringList alternatives = termsOfWord(word);
        for (const QStringList& group : synonyms())
            if (alternatives.contains(group.front()))
                alternatives += group.mid(1);
        alternatives.removeDuplicates();
        query.append(alternatives);
    }
    return query;
}

bool HelpSearch::matches(const QSet<QString>& terms, const QString& foldedText,
                         const QList<QStringList>& query) {
    for (const QStringList& alternatives : query) {
        const bool found =
            foldedText.contains(alternatives.front()) ||
            std::any_of(alternatives.begin(), alternatives.end(),
                        [&terms](const QString& term) { return terms.contains(term); });
        if (!found)
            return false;
    }
    return true;
}
