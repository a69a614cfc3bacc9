// replaced by FakeSystem
