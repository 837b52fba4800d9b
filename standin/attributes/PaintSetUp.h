#pragma once

class IDataBase;

/// Gives a database that has none the None swatch and the stroke styles, which every workspace needs.
void AddBasicPaints(IDataBase* database);
