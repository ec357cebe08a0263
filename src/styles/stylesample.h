#pragma once

#include "pagestyle.h"

#include <QByteArray>

/** The style a new style starts from in the style wizard: silver, black text, blue links. */
PageStyle FreshWizardStyle();

/**
 * The style wizard's sample page: the four colour words in their colours on the style's
 * background. The picture path is written as stored (backslashes kept), the colours
 * without a number sign; lines end with CR LF, the last one without.
 */
QByteArray StyleSampleHtml(const PageStyle &style);
