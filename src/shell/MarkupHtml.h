#pragma once

#include <QString>

// The mark-up of validation messages as rich text for a label: <color=clNavy>, <color=clRed>,
// <b>, </b>, <br> and <link=target>text</link>. Links are blue; when clickable they are anchors
// whose href is the target, otherwise plain blue text.
QString MarkupToHtml(const QString& markup, bool clickableLinks);
