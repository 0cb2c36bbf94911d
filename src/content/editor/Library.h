#pragma once

namespace taltrove {
class QdEditorCategoryItems;
}  // namespace taltrove

/// The catalogue as the player is offered it: categories, prices and caps.
namespace taltrove::content {

/// Registers the templates "QdEditCatgoryLib" and "QdColectionsDB".
void defineLibrary();

/// A copy of the library in the scene. All copies share their entries, and so the uses that are left.
QdEditorCategoryItems& addLibrary();

}  // namespace taltrove::content
