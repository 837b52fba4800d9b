/*
 * Copies a class's base and its implementation and interface pairs out of the object model, or
 * answers nothing for an unknown class.
 */
#include "host/objectmodel/ClassInfo.h"

#include "objectmodel/ObjectModel.h"

std::optional<ClassInfo> FindClassInfo(ClassID classID) {
    const BossClass* bossClass = ObjectModel::FindClass(classID);
    if (!bossClass) return std::nullopt;
    ClassInfo info{bossClass->Base(), {}};
    for (const BossClass::Row& row : bossClass->Rows()) info.interfaces.emplace(row.implementation, row.iid);
    return info;
}
