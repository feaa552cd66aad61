#pragma once

#include "data/general_resource_data.h"

namespace ct {

class Image;
class Label;

/// What every screen that sells something does with a price.
namespace Prices {

bool CanPay(const GeneralResourceData& cost);
/// On a green button, in the colour that tells whether it can be paid.
void ShowOnButton(const GeneralResourceData& cost, Label& text);
void ShowOnButton(const GeneralResourceData& cost, Label& text, Image& icon);

} // namespace Prices
} // namespace ct
