#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ICONCRETESELECTION{0x17E};
inline constexpr VoIID IID_ISUITEINTEGRATOR{0x19E};
inline constexpr VoIID IID_ISELECTIONEXTENSION{0x70020};  ///< ISelectionExtension: tells a suite of selection changes.
inline constexpr VoIID IID_ITARGETCHANGENOTIFIER{0x166};
inline constexpr VoIID IID_IACTIVESELECTIONUTILS{0x16103};
inline constexpr VoIID IID_IACTIVECONTEXT{0x70021};   ///< IActiveContext: the document, view and selection in use.
inline constexpr VoIID IID_ICONTEXTSELECTION{0x182};  ///< IContextSelection: the selection of the active context.
inline constexpr VoIID IID_ILAYOUTTARGET{0x17F};
inline constexpr VoIID IID_ILAYOUTSELECTION{0x180};
inline constexpr VoIID IID_ILAYOUTSELECTIONSUITE{0x70022};
inline constexpr VoIID IID_IPATHSELECTION{0x1D004};
inline constexpr VoIID IID_IPATHPOINTSELECTION{0x1D038};
inline constexpr VoIID IID_IPATHSELECTIONSUITE{0x2C62};  ///< IPathSelectionSuite: which items have selected points.
/// IPathSelectionModeUtils: also finds layout views and their spreads.
inline constexpr VoIID IID_IPATHSELECTIONMODEUTILS{0x1D03E};
inline constexpr VoIID IID_ISELECTIONHITUTILS{0x1D048};
inline constexpr VoIID IID_ISPREADTARGETITEM{0x1D055};
inline constexpr VoIID IID_IREFERENCEPOINTDATA{0x70023};
inline constexpr VoIID IID_IREFERENCEPOINTPREFS{0x1F8};
inline constexpr VoIID IID_IDEFAULTREFPOINTPOSITION{0x70024};
inline constexpr VoIID IID_ITEXTTARGET{0x27E};
inline constexpr VoIID IID_ITEXTFOCUSCACHE{0x278};
inline constexpr VoIID IID_ITEXTFOCUS{0x290};  ///< ITextFocus: the stories and range that text attributes apply to.
inline constexpr VoIID IID_ITEXTOVERRIDEQUERY{0x22D};  ///< ITextOverrideQuery: what a focus overrides of its styles.
inline constexpr VoIID IID_ILAYOUTTEXTCACHE{0x1D045};
inline constexpr VoIID IID_ITEXTRANGES{0x70025};
inline constexpr VoIID IID_ITEXTATTRIBUTESUITE{0x277};

inline constexpr ClassID kAbstractSelectionBoss{0x70026};
inline constexpr ClassID kLayoutSelectionBoss{0x70027};
inline constexpr ClassID kTextSelectionBoss{0x70028};
inline constexpr ClassID kSpreadSelectionBoss{0x70029};
/// The message that extensions receive about the selected items.
inline constexpr ClassID kSelectionItemsChange{0x2C62};
/// IFlexLayoutSuite. The same number is the session's protocol `IID_ISESSIONSETTINGS_CHANGE`.
inline constexpr VoIID IID_IFLEXLAYOUTSUITE{0x1A665};
/// An object whose `IFlexLayoutContentAttributes` hold the size modes that flex content starts with.
inline constexpr ClassID kFlexContentDefaultsBoss{0x1A672};
/// Two IStyleApplyVeto of the layout selection, each of which can forbid applying an object style.
inline constexpr VoIID IID_ISTYLEAPPLYVETO{0x14F02};
inline constexpr VoIID IID_ISECONDSTYLEAPPLYVETO{0x14808};
/// A boss that holds only an ILayoutTarget: a list of items to hand to others as a selection.
inline constexpr ClassID kLayoutTargetBoss{0x1E5};
