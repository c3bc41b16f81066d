#pragma once

#include "support/game_test.h"

/// Each `play` function starts in a scene that has just been opened. All but the hall's return as the next scene starts
/// to fade in; the hall's returns with the home button pulsing.
namespace kelmorath::movie {

void playTicketView(GameTest& game);
void playCashCounter(GameTest& game);
void playPopCornView(GameTest& game, int cup = 2);
void playPopCornFlavourView(GameTest& game, int flavour = 6);
void playPopCornJuiceView(GameTest& game, int juice = 3, int glass = 2);
void playbillScreen(GameTest& game);
void playMovieView(GameTest& game);

/// From the ticket window to the end of the show.
void playMovieOuting(GameTest& game, int flavour = 6, int juice = 3);

// ---- Steps of those. Points are the scene layer's.

Vec2 onScreen(Vec2 point);
/// Where its anchor is on the screen.
Vec2 gripOf(const Node& node);
void dragTo(GameTest& game, const Node& item, Vec2 point);

enum Wish { kGenre, kFormat, kSeats };
/// The value that the thought bubble shows.
int wishedValue();
void waitForWish(GameTest& game);
void tapUpArrow(GameTest& game, Wish wish);
void tapTag(GameTest& game, Wish wish);
void bookAndPrint(GameTest& game);
/// The preview is not among them.
std::vector<Sprite*> printedTickets();

/// The coins and notes to be sorted.
std::vector<Sprite*> money();
Vec2 compartmentOf(const Sprite& piece);

} // namespace kelmorath::movie
