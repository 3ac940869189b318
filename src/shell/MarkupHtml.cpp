#include "shell/MarkupHtml.h"

#include <QHash>

namespace {

const QString kLinkColour = QStringLiteral("#0000ff");

QString colourOf(const QString& name) {
    static const QHash<QString, QString> colours = {
        {"clNavy", "#000080"}, {"clRed", "#ff0000"},   {"clBlack", "#000000"},
        {"clBlue", "#0000ff"}, {"clGreen", "#008000"}, {"clMaroon", "#800000"},
        {"clGray", "#808080"}, {"clWhite", "#ffffff"}, {"clPurple", "#800080"}};
    return colours.value(name, QStringLiteral("#000000"));
}

class Converter {
public:
    Converter(const QString& markup, bool clickableLinks)
        : markup_(markup)
        , clickable_(clickableLinks) {}

    QString run() {
        html_ = QStringLiteral("<span>");
        while (pos_ < markup_.size()) {
            if (!(markup_[pos_] == '<' && tag()))
                html_ += QString(markup_[pos_++]).toHtmlEscaped();
        }
        closeColour();
        return html_ + QStringLiteral("</span>");
    }

private:
    // Takes a known tag at the current position; false leaves the '<' to be shown as it is.
    bool tag() {
        const QString rest = markup_.mid(pos_);
        const qsizetype end = rest.indexOf('>');
        if (end < 0)
            return false;
        const QString tag = rest.left(end + 1);
        if (tag.startsWith(QLatin1String("<color="))) {
            closeColour();
            html_ += "<font color=\"" + colourOf(tag.mid(7, tag.size() - 8)) + "\">";
            colourOpen_ = true;
        } else if (tag == QLatin1String("<b>") || tag == QLatin1String("</b>")) {
            html_ += tag;
        } else if (tag == QLatin1String("<br>")) {
            html_ += QStringLiteral("<br>");
        } else if (tag.startsWith(QLatin1String("<link="))) {
            const QString target = tag.mid(6, tag.size() - 7).toHtmlEscaped();
            html_ += clickable_ ? "<a href=\"" + target + "\" style=\"color:" + kLinkColour + "\">"
                                : "<font color=\"" + kLinkColour + "\">";
        } else if (tag == QLatin1String("</link>")) {
            html_ += clickable_ ? QStringLiteral("</a>") : QStringLiteral("</font>");
        } else {
            return false;
        }
        pos_ += tag.size();
        return true;
    }

    void closeColour() {
        if (colourOpen_)
            html_ += QStringLiteral("</font>");
        colourOpen_ = false;
    }

    const QString& markup_;
    bool clickable_;
    qsizetype pos_ = 0;
    QString html_;
    bool colourOpen_ = false;
};

} // namespace

QString MarkupToHtml(const QString& markup, bool clickableLinks) {
    return Converter(markup, clickableLinks).run();
}
