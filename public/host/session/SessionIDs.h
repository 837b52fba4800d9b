#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ITRANSFORMSESSIONPREFS{0x529};
inline constexpr VoIID IID_ITRANSFORMPREFSCMDDATA{0x52A};
inline constexpr VoIID IID_ITRANSFORMOPTIONS{0x1CD};  ///< ITransformOptions: the transform options of a context.
/// IAutoLayoutAdjustPrefs: held off while a page is changed.
inline constexpr VoIID IID_IAUTOLAYOUTADJUSTPREFS{0x140F};
inline constexpr VoIID IID_ILOCKOVERRIDE{0x7018};         ///< ILockOverride: lets locked items be changed.
inline constexpr VoIID IID_ILOCKREPORTINGUTILS{0x16413};  ///< ILockReportingUtils: whether position locks are reported.
/// IScriptingState: what a script is doing to items; -1 for nothing.
inline constexpr VoIID IID_ISCRIPTINGSTATE{0x2CA0};
inline constexpr VoIID IID_ISESSIONKIND{0x1645D};  ///< ISessionKind: the kind of application that is running.
inline constexpr VoIID IID_IUSAGELOGGER{0x16168};
inline constexpr VoIID IID_IMEASUREMENTPREFS{0x1202};  ///< IMeasurementPrefs: the units that lengths are shown in.
inline constexpr VoIID IID_IUNITREGISTRY{0x1203};      ///< IUnitRegistry: the units of the host.
inline constexpr VoIID IID_INUMBERFORMAT{0x10D};       ///< INumberFormat: how the locale writes numbers.
inline constexpr VoIID IID_IDIALOGMGR{0x1D06};         ///< IDialogMgr: the dialogs of the user interface.
/// ITransformUsageRecorder: counts transformations by kind.
inline constexpr VoIID IID_ITRANSFORMUSAGERECORDER{0x16471};
inline constexpr VoIID IID_ICLASSNAMEUTILS{0x16326};  ///< IClassNameUtils: the class and class name of an object.
inline constexpr VoIID IID_ILAYOUTUPDATESTATEUTILS{0x1B412};
inline constexpr VoIID IID_IFLEXLAYOUTTOASTUTILS{0x2308B};
/// The asset library's service: finds its panels and sends them events. Only some hosts have it.
inline constexpr VoIID IID_IASSETLIBRARYSERVICE{0x20D01};
/// IAssetLibraryRequests: on the session, keeps requests for the asset library until its panel is ready.
inline constexpr VoIID IID_IASSETLIBRARYREQUESTS{0x20D16};
inline constexpr VoIID IID_IPANELUTILS{0x16411};  ///< IPanelUtils: shows and hides panels.
/// IAssetLibraryItemFilter: items that the asset library is not to see.
inline constexpr VoIID IID_IASSETLIBRARYITEMFILTER{0x1784};
inline constexpr VoIID IID_ISESSIONSETTINGS_CHANGE{0x1A665};  ///< Protocol: panels must refresh.
inline constexpr VoIID IID_IWORKGROUPFACADE{0x1D40};          ///< IWorkgroupFacade: the managed-file layer.
inline constexpr VoIID IID_ISESSIONERRORSTATE{0x1D41};        ///< ISessionErrorState: an error waiting to be told.

inline constexpr ClassID kSetTransformPrefsCmdBoss{0x516};
/// The units of lengths that this host knows.
inline constexpr ClassID kPointsUnit{0x1210};
inline constexpr ClassID kPicasUnit{0x1211};
inline constexpr ClassID kInchesUnit{0x1212};
inline constexpr ClassID kMillimetersUnit{0x1213};
inline constexpr ClassID kCentimetersUnit{0x1214};
inline constexpr ClassID kPanelContentsChange{0x1A601};
inline constexpr ClassID kPanelLayoutChange{0x1A602};
