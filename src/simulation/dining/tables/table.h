#pragma once

#include "data/enums/restaurant.h"
#include "data/enums/simulation.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace ct {

class FacilityEntity;
class ParentFacilityGroup;
class Point;
class Staff;
class TableUI;

/// A dining table's side of a meal: booked, ordered at, served, paid and cleaned. It outlives its furniture.
class Table : public Component {
public:
    int32_t SlotIndex = 0;
    std::string TableID;
    IN_VIEW InView = IN_VIEW::Hall;
    int32_t MinOfSeats = 1;
    int32_t NumberOfSeats = 4;
    FACILITY_TYPE Type = FACILITY_TYPE::Unknown;
    ct::DiningArea DiningArea = ct::DiningArea::Unknown;
    FIELDS(SlotIndex, TableID, InView, MinOfSeats, NumberOfSeats, Type, DiningArea)

    /// Changed through ChangeStatus.
    TABLE_STATUS Status = TABLE_STATUS::UNKNOWN;
    Ref<FacilityEntity> Facility;
    Ref<ct::ParentFacilityGroup> ParentFacilityGroup;
    /// These two come with the furniture. Staff walk to the point.
    Ref<ct::Point> Point;
    Ref<ct::TableUI> TableUI;

    /// Both keep their last value when the table empties.
    const std::string& CustomerID() const { return groupCustomerID; }
    int32_t OrderID() const { return orderID; }
    bool Match(std::string_view id) const { return TableID == id; }

    void InitFacility(Ref<FacilityEntity> facility);
    void ChangeStatus(TABLE_STATUS status);
    void DeActiveUI();

    bool IsReadyAndEmpty() const;
    bool CanBooking(int32_t guests);
    void Booking(const std::string& groupID);
    Ref<ct::Point> FindChairFree() const;
    /// The guests have left unserved: the table is free again, and nothing is counted.
    void WalkOut();

    /// With 0 the table asks its guests for their order itself.
    bool ProcessOrder(int32_t takenOrderID);
    /// The pizza, or else the main dishes, have been carried here.
    void Dishup(bool pizza);

    SERVES_TYPE GetServeType() const;
    Ref<Staff> StaffServe() const { return staffServe; }
    void AssignTableToStaff(Ref<Staff> staff);
    void ReleaseStaff();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    void AfterStatusChange();
    void CheckRefreshTable();
    void UICallback();
    bool ProcessDishUp();
    void ProcessCharged();
    void ProcessAddProfitResource();
    void ProcessCleanTable();

    std::vector<Ref<ct::Point>> chairs;
    std::string groupCustomerID;
    int32_t orderID = 0;
    Ref<Staff> staffServe;
};

} // namespace ct
