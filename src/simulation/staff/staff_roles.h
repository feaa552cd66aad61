#pragma once

#include "simulation/staff/pending_lesson.h"
#include "simulation/staff/staff.h"

namespace ct {

class Button;

/// A member who takes tasks: asks for one while free, walks to it, works there for a time and walks back.
/// Being freed ends the work on the spot, so what follows a wait always concerns the same table.
class Worker : public Staff {
public:
    /// No point stands for the work place.
    void ProcessRequest(Ref<Point> point) override;
    void SetStaffFree(Arrival action = {}) override;
    void ServeTable(Ref<Table> table) override { tableServe = table; }

protected:
    void OnUpdate() override;
    virtual void FindTask() = 0;
    virtual void CallbackAction(Ref<Point> point) = 0;
    /// Faces the table, and takes its badge down.
    void Attend(EnumAnim anim);
    /// Frees the member, and lets the table ask for someone else if it still needs to.
    void LeaveTable();

    Ref<Table> tableServe;
    RoutineHandle work;
};

/// Takes orders and cleans tables.
class Waiter : public Worker {
public:
    void SetStaffFree(Arrival action = {}) override;

private:
    void FindTask() override;
    void CallbackAction(Ref<Point> point) override;
    Routine CoroutineCleanTable();
    Routine CoroutineTakeOrder();
    void ShowCleaning(bool show);

    bool isCleaning = false;
};

/// Brings the bill.
class Cashier : public Worker {
public:
    int32_t CashierCheckingOut = 0;

    /// Makes a tap on the dozing bubble count as one on the cashier.
    void AddOnClickCashierLazy();

private:
    void OnUpdate() override;
    void FindTask() override;
    void CallbackAction(Ref<Point> point) override;
    Routine CoroutineCheckOut();
    void DozeIfLazy();

    PendingLesson lazyLesson{EnumCondition::CashierLazy, EnumTutorialStep::HallCashierLazyEnd_Dialog};
};

/// Speeds up the dishes at their post while they stand there.
class Cheff : public Worker {
public:
    float CookingFaster() const override { return isCooking ? cooking.Total() : 0; }
    void ProcessRequest(Ref<Point> point) override;
    void SetStaffFree(Arrival action = {}) override;

private:
    void FindTask() override;
    void CallbackAction(Ref<Point> point) override;

    bool isCooking = false;
};

/// Carries plates from the pass to the tables, and washes up.
class Assembler : public Worker {
public:
    void DishUpMenu(bool pizza) override { dishupPizza = pizza; }
    /// At the sink or on the way there.
    bool IsOnWashTask() const;

private:
    void FindTask() override;
    void CallbackAction(Ref<Point> point) override;
    void PickUpPlate(Ref<Point> point);
    void ServePlate();
    Routine CoroutineWashDishes();

    bool dishupPizza = false;
};

/// Stands at the door, which brings guests in sooner.
class Welcome : public Staff { };

} // namespace ct
