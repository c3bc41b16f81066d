#pragma once

/// For a thread that goes on calling the game while the process exits: never returns once the libraries that the game
/// uses are about to end.
__attribute__((visibility("default"))) void stopOnceTheLibrariesEnd();
