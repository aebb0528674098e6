/*
 * Turns numbers into the strings of the detail panels and writes strings into text fields, holding
 * no state of its own.
 */
#include "ui/hud/menu/panel_text.h"

#include <cmath>

#include "app/util/decimal.h"
#include "app/util/my_util.h"
#include "app/util/number_text.h"
#include "platform/display/text_field.h"

namespace zelko::panel_text {

std::string money(double amount) { return "\\" + MyUtil::split3degitNumber(amount); }

std::string figure(double value) { return numberToText(dropBinaryNoise(value)); }

void fillTemplate(const rt::TextField& tmp, const std::string& value, rt::TextField& out) {
    std::string markup = tmp.htmlText();
    // A template without "AA" is shown unchanged; "AA rooms" with the value "12" becomes "12
    // rooms".
    if (auto at = markup.find("AA"); at != std::string::npos) markup.replace(at, 2, value);
    out.setHtmlText(markup);
}

void setColoured(rt::TextField& field, uint32_t color, const std::string& text) {
    field.defaultTextFormat.color = color;
    field.setText(text);
}

}  // namespace zelko::panel_text
