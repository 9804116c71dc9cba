/*
 * Registers the concrete test assets, records and components; the record base Effect and
 * Unregistered have no entry here.
 */
#include "TestTypes.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER(datatest::Burn);
ENGINE_REGISTER(datatest::Freeze);
ENGINE_REGISTER(datatest::Currency);
ENGINE_REGISTER(datatest::Badge);
ENGINE_REGISTER(datatest::Health);
ENGINE_REGISTER(datatest::Boss);
ENGINE_REGISTER(datatest::Everything);
ENGINE_REGISTER(datatest::Linker);
