// The demo guide: a character ("Genie") that walks a first-time user through the sample
// family. View > Genie turns it on and off; the choice is kept as "Demo" ("Yes"/"No") in the
// profile's "1.1" group. When the guide is on, four places speak their step: start-up, Open
// Evaluation Data, the options form and the 3D graph.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "agent/agent.h"

class QWidget;

// The guide is on: drives the check mark of View > Genie.
extern int g_bGenieOn;
// The character server, held while the guide is on.
extern std::unique_ptr<agent::Server> g_pAgent;
// The loaded character (the server owns it); null while the guide is off.
extern agent::Character* g_pCharacter;
extern long g_characterId;
// Filled in by every request; nobody reads it.
extern long g_requestId;
// What the last load asked for: nothing (the user's default character) or a file.
extern std::optional<QString> g_loadPath;

// Command 32799: turns the guide on (loading its character) or off.
void OnGenie();
// The end of start-up: a guide left on last time comes back and greets the user.
void StartGenie();
// The guide turned on: the character shows at once with its welcome (as at start).
void ShowGenie();
// The program ends: lets the character go, without touching the stored choice.
void ShutdownGenie();

// The speaking places; each does nothing while no character is loaded.
void SpeakEvaluationDataStep();
void SpeakOptionsFormStep(QWidget* form);
void SpeakGraphStep(QWidget* view);
