#pragma once

namespace zintra {

// Makes the card face and card motion components known to scene data as
// "MorphCards", "TweenSquare" and "RotateCards", with the card data of
// "CardController".
void RegisterCardLookComponents();

}  // namespace zintra
