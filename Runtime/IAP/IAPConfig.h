#pragma once

#include "Platform/Data/Record.h"
#include "Platform/Services/Purchasing/Purchasing.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::IAP {

struct IAPProduct {
    /// Its key in the catalogue.
    QString ProductId;
    Platform::ProductType ProductType = Platform::ProductType::Consumable;

    RECORD_FIELDS(ProductType)
};

/// "RCVL_IAP_CONFIG": the products to ask the store for. One that is earned by video need not be among them.
struct IAPConfig {
    std::vector<std::pair<QString, IAPProduct>> Products;

    RECORD_FIELDS(Products)
    void OnDeserialized()
    {
        for (auto& [id, product] : Products)
            product.ProductId = id;
    }
};

} // namespace Vorlane::IAP
