#pragma once

// Registers the letter, tracing and speech activities' scenes.
class LettersSpeechCatalog {
public:
    static void Register();
};
