integer function f(x)
integer x
if (x > 9) { return }
if (x > 5) return;
if (x > 2) return
return x + 1
end
