/*
 * Plain data structs that mirror the nesting of the JSON: the root holds the truck timing and the
 * layouts, a layout its cars, a car its info rows. Each struct's JsonFields hands its keys and
 * member pointers to a visitor, so a new member is filled only once it is listed there too.
 * Nothing here checks list lengths; the scene builder handles short row lists itself.
 */
#pragma once
// The car-ticket street's designer data (content/StreetCar/Layouts.json): the tow truck's timing
// (its clip and hooking event are in content/Animators/TowTruck.json), the tow price row, and the car layouts with their cars in walking order. Info rows
// are text ids; positions and Euler angles are [x, y, z] lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CarTicket {

struct StreetCarContent {
    static constexpr const char* kResourcePath = "StreetCar/Layouts";

    struct Row {
        int32_t textId = 0;
        bool isItemRED = false;
        template <class F>
        static void JsonFields(F& field) {
            field("textId", &Row::textId);
            field("isItemRED", &Row::isItemRED);
        }
    };
    struct Car {
        std::string name;
        std::string carPhoto;
        std::string licencePlateNumber;
        // Row i gives the colour flag and the text id of card row i. Rows past the third are not
        // used, and a missing one yields text id 0.
        std::vector<Row> rows;  // three
        bool isCarTow = false, isVIDEO = false, hasDriver = false, shakes = false;
        // Local to the layout object, because the builder makes the car its child.
        std::vector<float> position;
        // Becomes the y Euler angle; x and z are set to 0, so the car stands level.
        float yaw = 0.0f;
        float myLastPosition = 1.0f;
        std::vector<float> camFrontPoint, camFrontRot;
        // The builder copies this pose into the car as given; it is not added to the car's
        // position.
        std::vector<float> towTruckPos, towTruckRot;
        template <class F>
        static void JsonFields(F& field) {
            field("name", &Car::name);
            field("carPhoto", &Car::carPhoto);
            field("licencePlateNumber", &Car::licencePlateNumber);
            field("rows", &Car::rows);
            field("isCarTow", &Car::isCarTow);
            field("isVIDEO", &Car::isVIDEO);
            field("hasDriver", &Car::hasDriver);
            field("shakes", &Car::shakes);
            field("position", &Car::position);
            field("yaw", &Car::yaw);
            field("myLastPosition", &Car::myLastPosition);
            field("camFrontPoint", &Car::camFrontPoint);
            field("camFrontRot", &Car::camFrontRot);
            field("towTruckPos", &Car::towTruckPos);
            field("towTruckRot", &Car::towTruckRot);
        }
    };
    struct Layout {
        std::string name;
        std::vector<Car> cars;  // walking order
        std::vector<float> enterPoint, enterRot, exitPoint, exitRot, carExitPoint;
        template <class F>
        static void JsonFields(F& field) {
            field("name", &Layout::name);
            field("cars", &Layout::cars);
            field("enterPoint", &Layout::enterPoint);
            field("enterRot", &Layout::enterRot);
            field("exitPoint", &Layout::exitPoint);
            field("exitRot", &Layout::exitRot);
            field("carExitPoint", &Layout::carExitPoint);
        }
    };
    struct Truck {
        // animationWaitTime runs from the truck's arrival to its departure, so the clip's hooking
        // event should fall within it or the truck starts out without the car.
        float enterSpeed = 2.0f, animationWaitTime = 2.0f, exitSpeed = 2.0f;
        template <class F>
        static void JsonFields(F& field) {
            field("enterSpeed", &Truck::enterSpeed);
            field("animationWaitTime", &Truck::animationWaitTime);
            field("exitSpeed", &Truck::exitSpeed);
        }
    };

    Truck truck;
    // Cast to the enum without a range check, so the number must be one of its values.
    int32_t towPriceRow = 7;  // LevelRVButtonGoldChangeValue::TOW_CAR
    // One value shared by the cars of all layouts.
    float camMovementTime = 1.0f;
    std::vector<Layout> layouts;

    template <class F>
    static void JsonFields(F& field) {
        field("truck", &StreetCarContent::truck);
        field("towPriceRow", &StreetCarContent::towPriceRow);
        field("camMovementTime", &StreetCarContent::camMovementTime);
        field("layouts", &StreetCarContent::layouts);
    }

    static std::optional<StreetCarContent> Load();
};

}  // namespace CarTicket
