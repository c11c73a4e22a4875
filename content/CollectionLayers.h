#pragma once
// The sorting layers of the collection screen, in drawing order: the list's canvas, the
// creatures and marks over its cells, the panels' canvas (with the header and arrows, which
// stay over scrolled creatures), and the panels' own creatures. The game's layer list must
// hold them in this order, above the play field's layers.
namespace wd::content {

inline constexpr const char* kCollectionLayer = "Collection";
inline constexpr const char* kCollectionObjLayer = "CollectionObj";
inline constexpr const char* kCollectionPanelLayer = "CollectionPanel";
inline constexpr const char* kCollectionPanelObjLayer = "CollectionPanelObj";

}  // namespace wd::content
