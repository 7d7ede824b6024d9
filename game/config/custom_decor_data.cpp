#include "game/config/custom_decor_data.h"

namespace Skerrow {

CustomDecorData CustomDecorData::FromAsset(const KestFramework::AssetReader& reader) {
  CustomDecorData data(Engine::Template(), 0);
  reader.Read("_data", data._data);
  reader.Read("_count", data._count);
  reader.RejectUnknownFields();
  return data;
}

}  // namespace Skerrow
