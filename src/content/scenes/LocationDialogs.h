#pragma once

// The dialogs that every location scene carries. Both register themselves, and start closed.
namespace taltrove::content {

void addSaveDialog();
void addControlOptions();

}  // namespace taltrove::content
